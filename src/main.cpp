// The table client: started by the lobby with its command line.
#include <QApplication>

#include "assets/assets.h"
#include "platform/fonts.h"
#include "platform/qt_host.h"
#include "platform/qt_lobby_link.h"
#include "platform/qt_web_pane.h"
#include "startup/form_load.h"
#include "table_window/main_form.h"
#include "table_window/web_browser.h"

int main(int argc, char** argv) {
  // The web panes share OpenGL contexts with the rest of the window.
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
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
  table_window::SetWebPaneFactory([] { return std::make_unique<platform::QtWebPane>(); });

  startup::CreateWindows();
  host.SetDialogOwner(table_window::MainForm);
  startup::Form_Load();
  return app.exec();
}
