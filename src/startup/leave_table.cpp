/*
 * Carries out the roads by which a table is left or lost. SendLeaveTable stops the clocks, sends
 * the leave frame when connected and waits briefly. TearDownTable closes the socket, waits for it
 * to drop, and clears the seats, score windows, chat and wealth; ClearLeftTable adds the seat-hand
 * and table resets to it. DisconnectAndReset handles a table that was closed: it keeps the
 * window's labels and opens the notice dialog. ReturnToLobby minimises the table and restores the
 * lobby. InstallHandlers hands these functions to leaveHooks.
 */
#include "startup/leave_table.h"

#include <QWidget>

#include "chat/talk_window.h"
#include "items/item_driver.h"
#include "items/result_frames.h"
#include "platform/host.h"
#include "platform/wait.h"
#include "platform/winsock.h"
#include "services/lobby_window.h"
#include "services/notice_dialog.h"
#include "settlement/record_windows.h"
#include "settlement/show_settlement.h"
#include "shared/frame_bytes.h"
#include "shared/messages.h"
#include "shared/table_state.h"
#include "startup/lobby_messages.h"
#include "startup/logging.h"
#include "startup/reconnect.h"
#include "startup/socks5.h"
#include "table_view/table_reset.h"
#include "table_window/clear_seat_user.h"
#include "table_window/main_form.h"
#include "table_window/shared_utilities.h"
#include "table_window/timer_intervals.h"

namespace startup {

using namespace services;

using namespace shared;
using table_window::MainForm;

namespace {

// The pauses are 0.4 s after sending the leave frame, 0.8 s when the connection was
// re-established, and 2 s after the socket is closed in DisconnectAndReset.
constexpr float kLeaveWaitSeconds = 0.4f;
constexpr float kLeaveWaitAfterReconnectSeconds = 0.8f;
constexpr float kServerEndPauseSeconds = 2;

bool SocketConnected() { return MainForm->Winsock1->State() == platform::Winsock::sckConnected; }

void ClearPumpFlags() {
  g_vSendPending = g_vRecvPending = g_vLoginQueued = g_vChatBlinkOn = g_vSessionUp = false;
  g_vTurnClockOn = g_vWaitClockOn = g_vBubbleOn = false;
  g_vWatchTicks = 0;
}

void CloseSpeakBoxes() {
  for (QWidget* w : table_window::SpeakBoxes()) w->close();
}

}  // namespace

// The leave frame is built from the own seat bit before any state changes. The reconnect driver,
// the pump flags and both timers are stopped before it is sent.
void SendLeaveTable() {
  const MessageFrame frame = BuildLeave(g_atSeatHand[0].seatBit);
  StopReconnectDriver();
  ClearPumpFlags();
  MainForm->TimerBong.SetEnabled(false);
  MainForm->TimerKeepAlive.SetEnabled(false);
  // Without a connection no frame goes out, but the wait and the clean-up still run.
  if (SocketConnected()) {
    qCInfo(lcStartup, "sent %s", DescribeFrame(frame).c_str());
    MainForm->Winsock1->SendData(FrameBytes(frame));
  }
  // Let the frame leave before anyone closes the socket.
  platform::WaitSeconds(g_bReconnected ? kLeaveWaitAfterReconnectSeconds : kLeaveWaitSeconds);
  g_bReconnectAllowed = false;
  auto& form = *MainForm;
  form.LblShuffle.SetVisible(false);
  form.ImgShuffle.SetVisible(false);
  form.TimerShuffle.SetEnabled(false);
  g_bShufflePending = false;
  form.WebBrowser2.SetVisible(false);
}

void TearDownTable() {
  auto& form = *MainForm;
  StopReconnectDriver();
  CancelProxyHandshake();
  ++g_nTableGeneration;  // a deal or handler waiting inside finds its table gone
  settlement::ForgetSettlementFrames();
  items::ForgetResultFrames();  // leaving drops them; the plug-in's stop below hands nothing over
  g_bHandInProgress = false;
  // The ready button is locked here; DisconnectAndReset unlocks it.
  g_abAnNiuLocked[kReadyButton] = true;
  ClearPumpFlags();
  g_bMyBid = false;
  form.TimerBong.SetEnabled(false);
  form.TimerKeepAlive.SetEnabled(false);
  g_bDealHandled = false;
  form.Sysmsg[0].Clear();
  form.Sysmsg[1].Clear();
  form.imgDipaiTask.SetVisible(false);
  form.lblShow.SetVisible(false);

  // The socket is closed, then WaitUntil holds this road until its state is no longer connected,
  // before any seat is cleared.
  form.Winsock1->Close();
  g_bLoginSent = false;
  form.TimerKeepAlive.SetInterval(table_window::kTimerKeepAliveIntervalMs);
  g_bResultPending = false;
  g_bIdleAfterBossKey = false;
  g_nTimeoutCount = 0;
  platform::WaitUntil([] { return !SocketConnected(); });

  for (int seat = 0; seat < kSeatCount; ++seat) {
    table_window::ClearSeatUser(seat);
    g_atSeatHand[seat].seatBit = 0;
  }
  g_abVoiceTaken.fill(false);
  auto& hero = *settlement::Hero;
  auto& score = *settlement::Score;
  for (int seat = 0; seat < kSeatCount; ++seat) {
    hero.Tou[seat].ClearPicture();
    hero.ID[seat].SetCaption(QString());
    hero.Num.Clear();
    hero.Grade[seat].Clear();
    hero.sunScore[seat].SetCaption(QString());
    score.Tou[seat].ClearPicture();
    score.ID[seat].SetCaption(QString());
    score.State[seat].Clear();
    // Each seat's score window has two state entries, seat and seat + 4, and both are cleared.
    score.State[seat + 4].Clear();
    hero.hide();
    score.hide();
    g_adHeroTotal[seat] = 0;
    form.OK[seat].SetVisible(false);
    form.Speak[seat].SetVisible(false);
  }
  chat::Talk->Text1.Clear();

  // With g_nHandCount reset to 0 below, the ready button shows its start pictures again.
  g_bShowStartButton = true;
  g_nSeatedCount = 0;
  g_bHandInProgress = false;
  g_bWord1Hover = g_bWord2Hover = false;
  for (int i = 0; i < 4; ++i) form.imgVesko[i].SetVisible(false);
  CloseSpeakBoxes();

  g_nHandCount = 0;
  // The item plug-in is stopped with argument 0, and only while g_nItemDllState is above 0.
  if (g_nItemDllState > 0) items::ShutdownProps(0);
  form.Chat.SetText(QString());
  form.SetWindowState(table_window::vbMinimized);
  form.lbwealth.SetCaption(QStringLiteral("0"));
  form.lbwealth.SetVisible(false);
  form.Imgwealth.SetVisible(false);
  g_anSeatWealth.fill(0);
}

// Closes the table but keeps seat 0 and the other seats' labels. The ready button is unlocked. The
// ring read and write indices are zeroed only after the socket is closed and the 2-second pause,
// and then the notice dialog opens.
void DisconnectAndReset() {
  auto& form = *MainForm;
  StopReconnectDriver();
  CancelProxyHandshake();
  form.TimerBong.SetEnabled(false);
  g_bTableClosed = true;
  g_abAnNiuLocked[kReadyButton] = false;
  // The other seats' users go; their name, gold and level labels and voice
  // numbers stay while the player may still look at the closed table.
  for (int seat = 1; seat < kSeatCount; ++seat) {
    form.OK[seat].SetVisible(false);
    form.Tou[seat].ClearPicture();
    g_atSeatHand[seat].account.clear();
    ClearUserRecord(g_atUserInfo[seat]);
    form.Sysmsg[0].Clear();
  }
  form.Winsock1->Close();
  platform::SleepSeconds(kServerEndPauseSeconds);
  g_nRecvRead = g_nRecvWrite = g_nSendRead = g_nSendWrite = 0;
  g_nSeatedCount = 0;
  ShowNoticeDialog();
}

// The reset flag is cleared before the teardown; the seat hands and the table are reset after it.
void ClearLeftTable() {
  g_bTableReset = false;
  TearDownTable();
  table_view::ResetSeatHands();
  table_view::ResetTableForNewHand();
}

void ReturnToLobby() {
  // With no lobby window the program ends with the left status. Otherwise the table is minimised
  // and the lobby window restored.
  if (!LobbyWindowExists()) platform::EndProgram(platform::ExitStatus::Left);
  MainForm->SetWindowState(table_window::vbMinimized);
  table_window::RestoreLobbyWindow();
}

}  // namespace startup
