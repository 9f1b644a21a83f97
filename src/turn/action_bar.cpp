/*
 * Dispatches clicks on the action bar by index to chat, readiness, settings, hiding, the record
 * windows, the rules page and the exit dialog. Several paths close the item bank first, which
 * happens only when g_nItemDllState is positive. Ready either returns to the lobby when there is
 * neither a connection nor a hand to reconnect, or marks the seat ready. Marking ready resets the
 * table as needed and queues a ready message. OpenRulesPage opens the rules page only when the
 * site it is given parses as a plain web address.
 */
#include "turn/action_bar.h"

#include <QUrl>

#include "chat/chat_entry.h"
#include "chat/phrase_window.h"
#include "chat/talk_window.h"
#include "items/abi/item_calls.h"
#include "platform/host.h"
#include "platform/web_address.h"
#include "platform/winsock.h"
#include "services/exit_dialog.h"
#include "services/leave_dialog.h"
#include "services/lobby_window.h"
#include "services/net_rings.h"
#include "services/notice_dialog.h"
#include "services/operator_site.h"
#include "settings/settings_dialog.h"
#include "settlement/record_windows.h"
#include "shared/client_messages.h"
#include "shared/table_state.h"
#include "table_view/shuffle_banner.h"
#include "table_view/table_reset.h"
#include "table_window/gif_loader.h"
#include "table_window/main_form.h"
#include "table_window/picture_tables.h"
#include "table_window/shared_utilities.h"
#include "turn/keyboard.h"
#include "turn/logging.h"
#include "turn/turn_hooks.h"

namespace turn {

using namespace shared;
using table_window::MainForm;

namespace {

enum : int16_t {
  kSend = 0,
  kChatHistory = 1,
  // kReady takes its value from kReadyButton, so it indexes the same AnNiu element and lock entry
  // that MarkReady uses.
  kReady = kReadyButton,
  kSettings = 3,
  kHide = 4,
  kRecord = 5,
  kHistory = 6,
  kRules = 7,
  kExit = 8,
};

void CloseBank() {
  if (g_nItemDllState > 0) items::setbankstate(items::kBankStateClosed);
}

// A null window is skipped, but the bank is still closed.
void ToggleCentred(QWidget* w) {
  if (w) {
    if (w->isVisible())
      w->hide();
    else
      services::ShowOverTable(w);
  }
  CloseBank();
}

void ReturnToLobbyWhileDisconnected() {
  g_bTableReset = false;
  if (turnHooks.TearDownTable) turnHooks.TearDownTable();
  table_view::ResetSeatHands();
  table_view::ResetTableForNewHand();
  // Otherwise the table is cleared, the window is minimised and the lobby is restored.
  if (!services::LobbyWindowExists())  // the lobby is gone: nothing to return to
    platform::EndProgram(platform::ExitStatus::Failed);
  MainForm->SetWindowState(table_window::vbMinimized);
  table_window::RestoreLobbyWindow();
}

void MarkReady() {
  auto& f = *MainForm;
  g_bShowStartButton = false;
  // g_bShowStartButton is cleared even on this early return; the lock set below makes any later
  // click stop here.
  if (g_abAnNiuLocked[kReadyButton]) return;
  table_window::LoadGifResourceInto(table_window::GifNumberAt(g_asButtonGif, kContinueButtonGif),
                                    QStringLiteral("GIF"), f.AnNiu[kReadyButton]);
  f.OK[0].SetVisible(true);
  f.OK[0].ZOrder(0);
  g_vWaitClockOn = false;
  f.Time_Img.SetVisible(false);
  f.Number.SetVisible(false);
  g_abAnNiuLocked[kReadyButton] = true;
  // A closed table gets a full teardown first. That teardown leaves g_bTableReset false, so the
  // ready reset below also runs.
  if (g_bTableClosed) {
    g_bTableClosed = false;
    f.TimerBong.SetEnabled(false);
    if (services::frmOtherExit && services::frmOtherExit->isVisible()) services::frmOtherExit->hide();
    g_bTableReset = false;
    if (turnHooks.TearDownTable) turnHooks.TearDownTable();
    table_view::ResetSeatHands();
    table_view::ResetTableForNewHand();
  }
  if (!g_bTableReset) {
    table_view::ResetTableForNewHand();
    table_view::ResetSeatHandsForReady();
    g_bTableReset = true;
  }
  // The ready message carries the own seat's bit from g_atSeatHand[0].
  MessageFrame ready = BuildReady(g_atSeatHand[0].seatBit);
  services::QueueMessage(ready);
  // The shuffle banner starts, and the pending flag clears, only when a seat change was also
  // requested.
  if (g_bShufflePending && g_bSeatChangeRequested) {
    table_view::StartShuffleBanner();
    g_bShufflePending = false;
  }
}

void Ready() {
  const bool connected = MainForm->Winsock1->State() == platform::Winsock::sckConnected;
  // A hand in progress with no session counts as reconnecting. The seat is then marked ready even
  // though the socket is not connected.
  const bool reconnecting = g_bHandInProgress && !g_vSessionUp;
  if (!connected && !reconnecting)
    ReturnToLobbyWhileDisconnected();
  else
    MarkReady();
}

void Hide() {
  // F1 is sent through the key handler before the window is minimised and the windows are hidden;
  // the settings dialog is hidden even when it is not shown.
  int16_t f1 = kKeyF1;
  Form_KeyDown(f1, 0);
  MainForm->SetWindowState(table_window::vbMinimized);
  if (settlement::Hero) settlement::Hero->hide();
  if (settlement::Score) settlement::Score->hide();
  if (chat::Talk) chat::Talk->hide();
  if (chat::huifu) chat::huifu->hide();
  settings::Settings().hide();
}

void ToggleExitDialog() {
  CloseBank();
  if (services::frmExit->isVisible()) {
    services::frmExit->hide();
    return;
  }
  services::ShowExitDialog();
}

}  // namespace

void AnNiu_Click(int16_t index) {
  switch (index) {
    case kSend:
      chat::SendChatEntry();
      break;
    case kChatHistory:
      chat::ToggleTalk();
      break;
    case kReady:
      Ready();
      break;
    case kSettings:
      CloseBank();
      settings::ToggleVosSet();
      break;
    case kHide:
      Hide();
      break;
    case kRecord:
      ToggleCentred(settlement::Score);
      break;
    case kHistory:
      ToggleCentred(settlement::Hero);
      break;
    case kRules:
      OpenRulesPage(services::operatorSite);
      break;
    case kExit:
      ToggleExitDialog();
      break;
    default:
      break;
  }
}

void OpenRulesPage(const QString& site) {
  QString base = site;
  while (base.endsWith(QLatin1Char('/'))) base.chop(1);
  if (base.isEmpty()) {
    qCWarning(lcTurn) << "rules page not opened: no operator site was configured (TABLECLIENT_OPERATOR_SITE)";
    return;
  }
  // Anything but a web address (a bare path, a file, another scheme) would
  // have the desktop open or run something else.
  const QUrl url(base + kRulesPagePath, QUrl::StrictMode);
  // The address is parsed in strict mode and refused when it is not a web address or has a query
  // or fragment.
  if (!platform::IsWebAddress(url) || url.hasQuery() || url.hasFragment()) {
    qCWarning(lcTurn) << "rules page not opened: the operator site" << site
                      << "is no http or https address with a host";
    return;
  }
  platform::CurrentHost().OpenUrl(url.toString(QUrl::FullyEncoded));
}

}  // namespace turn
