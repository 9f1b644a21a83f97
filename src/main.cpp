// The table client: started by the lobby with its command line.
#include <QApplication>

#include "assets/assets.h"
#include "platform/fonts.h"
#include "platform/qt_host.h"
#include "platform/qt_lobby_link.h"
#include "startup/form_load.h"
#include "table_window/main_form.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // The table window stays when other windows close, and minimised between tables.
  app.setQuitOnLastWindowClosed(false);
  InitAssets();
  platform::InstallFontSubstitutions();

  platform::QtHost host;
  platform::SetHost(&host);
  platform::QtLobbyLink lobby;
  platform::SetLobbyLink(&lobby);
  host.OnEndProgram([&lobby] { lobby.Flush(); });

  startup::CreateWindows();
  host.SetDialogOwner(table_window::MainForm);
  startup::Form_Load();
  return app.exec();
}
