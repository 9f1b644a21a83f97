#include <QApplication>

#include "items/abi/item_calls.h"
#include "platform/topmost.h"
#include "shared/table_state.h"
#include "table_window/main_form.h"
#include "table_window/shared_utilities.h"
#include "table_window/sound_playback.h"
#include "table_window/window_chrome.h"

namespace table_window {

QList<QWidget*> SpeakBoxes() {
  QList<QWidget*> boxes;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->windowTitle() == SpeakBoxCaption()) boxes.append(w);
  return boxes;
}

namespace {

void Minimised(MainFormWindow& f) {
  for (QWidget* box : SpeakBoxes()) box->hide();
  f.bombPlayer.SetVisible(false);
  StopSound();  // effect channels play on to their end
}

void ShownAgain(MainFormWindow& f) {
  // In front and active, so the player can act at once.
  f.raise();
  f.activateWindow();
  MinimizeLobbyWindow();  // ends the program when the lobby is gone
  // Showing the table ends the boss-key state.
  shared::g_bFastTurn = false;
  shared::g_bBossKeyHidden = false;
  shared::g_bIdleAfterBossKey = false;
  shared::g_nCountdownReset = 20;
  if (shared::g_nItemDllState > 0) items::FixBuffPos();
  shared::g_nTimeoutCount = 0;
  for (QWidget* box : SpeakBoxes()) {
    if (f.neighbours.StopSpeakBoxFade) f.neighbours.StopSpeakBoxFade(*box);
    box->setWindowOpacity(0.0);
    box->hide();
    platform::SetTopMost(*box, true);
  }
}

}  // namespace

void Form_Resize() {
  MainFormWindow& f = *MainForm;
  if (f.WindowState() == vbMinimized)
    Minimised(f);
  else
    ShownAgain(f);
}

}  // namespace table_window
