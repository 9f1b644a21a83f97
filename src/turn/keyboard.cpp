/*
 * Each handler first hands the plug-in keys to the item plug-in. On F1 it then sets the boss-key
 * state, hides its own set of windows and minimises the table and the lobby. Window getters are
 * passed as functions, so each window is fetched only when HideAll reaches it. Every hide runs
 * under SkipOnError, so one failing window does not stop the rest. Only the surface handler also
 * handles Esc and the Alt-C pair.
 */
#include "turn/keyboard.h"

#include <functional>
#include <initializer_list>

#include "chat/phrase_window.h"
#include "chat/talk_window.h"
#include "items/abi/item_calls.h"
#include "services/exit_dialog.h"
#include "services/notice_dialog.h"
#include "settings/dialect_list.h"
#include "settings/settings_dialog.h"
#include "settlement/record_windows.h"
#include "shared/run_time_error.h"
#include "shared/table_state.h"
#include "table_window/main_form.h"
#include "table_window/shared_utilities.h"
#include "turn/turn_hooks.h"

namespace turn {

using namespace shared;
using table_window::MainForm;

namespace {

// Only a positive plug-in state counts as loaded; at zero or below, every plug-in call is skipped
// and keys pass on unchanged.
bool PlugInLoaded() { return g_nItemDllState > 0; }

// The plug-in may change the key code.
void PassKeyToPlugIn(int16_t& keyCode) {
  if (PlugInLoaded()) SkipOnError([&] { items::SetKeyDown(keyCode); });
}

void Hide(QWidget* w) {
  if (w) w->hide();
}

// The windows the boss key hides, by the names each handler lists.
// The settings window is created by its first reference, a hide included.
QWidget* Information() { return settlement::Information; }
QWidget* Huifu() { return chat::huifu; }
QWidget* VosSet() { return &settings::Settings(); }
QWidget* FrmDialect() { return settings::FrmDialect; }

void HideAll(std::initializer_list<std::function<QWidget*()>> windows) {
  for (const auto& w : windows) SkipOnError([&] { Hide(w()); });
}

void SetAllBossFlags() {
  g_bFastTurn = true;
  g_nCountdownReset = 1;
  g_bBossKeyHidden = true;
  g_bIdleAfterBossKey = true;
}

void MinimiseTableAndLobby() {
  SkipOnError([] { MainForm->SetWindowState(table_window::vbMinimized); });
  table_window::MinimizeLobbyWindow();
}

void ToggleExitDialog() {
  if (PlugInLoaded()) SkipOnError([] { items::setbankstate(items::kBankStateClosed); });
  // Esc toggles the exit dialog: a visible one is hidden, otherwise it is shown. The plug-in's
  // bank state is set to closed first in both cases.
  if (services::frmExit->isVisible()) {
    services::frmExit->hide();
    return;
  }
  services::ShowExitDialog();
}

QWidget* Talk() { return chat::Talk; }
QWidget* FrmExit() { return services::frmExit; }
QWidget* HeroWindow() { return settlement::Hero; }
QWidget* ScoreWindow() { return settlement::Score; }
QWidget* FrmOtherExit() { return services::frmOtherExit; }

}  // namespace

void Pic1_KeyDown(int16_t& keyCode, int16_t) {
  if (keyCode == kKeyEscape) {
    ToggleExitDialog();
    return;
  }
  // Alt and C open the chat history (they never close it here).
  if (chat::AltCPairComplete(keyCode)) SkipOnError(chat::ShowTalk);
  if (keyCode != kKeyF1) return;
  SetAllBossFlags();
  HideAll({Information, Talk, Huifu, VosSet, FrmExit, HeroWindow, ScoreWindow, FrmDialect});
  if (PlugInLoaded()) {
    // F1 reaches the plug-in as a local copy, so a code the plug-in writes back does not change
    // the caller's keyCode.
    int16_t f1 = kKeyF1;
    SkipOnError([&] { items::SetKeyDown(f1); });
  }
  MinimiseTableAndLobby();
}

void Chat_KeyDown(int16_t& keyCode, int16_t) {
  if (keyCode >= kKeyF1 && keyCode <= kKeyF6) PassKeyToPlugIn(keyCode);
  if (keyCode != kKeyF1) return;
  SetAllBossFlags();
  HideAll({Information, Talk, VosSet, FrmExit, HeroWindow, ScoreWindow, FrmOtherExit});
  MinimiseTableAndLobby();
}

void Form_KeyDown(int16_t& keyCode, int16_t) {
  // F2 to F6 reach the plug-in from the window only while the chat box lacks the focus; F1 always
  // does.
  if (keyCode == kKeyF1 || (keyCode > kKeyF1 && keyCode <= kKeyF6 && !g_bChatHasFocus))
    PassKeyToPlugIn(keyCode);
  if (keyCode != kKeyF1) return;
  // Unlike the other two handlers, the window's F1 sets the countdown reset to 0 and leaves the
  // hidden and idle flags as they are.
  g_bFastTurn = true;
  g_nCountdownReset = 0;
  HideAll({Information, Talk, VosSet, FrmExit, HeroWindow, ScoreWindow, Huifu});
  MinimiseTableAndLobby();
}

}  // namespace turn
