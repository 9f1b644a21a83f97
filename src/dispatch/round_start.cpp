/*
 * Handles the round-start message by its status byte. The next-hand status updates the wealth
 * multiplier and, once per login for players, lays out and may start the shuffle banner. Statuses
 * 1 and 2 do nothing, and any other status announces the seats lacking gold. When the own seat
 * lacks gold the session is torn down: the score board and notice are shown, reconnects stopped,
 * other seats cleared, the connection dropped and the table left, with the plug-in shut down now
 * or deferred while it settles. A spectator is told and the program ends.
 */
#include <algorithm>
#include <cstdint>

#include "dispatch/branches.h"
#include "dispatch/countdown_clock.h"
#include "dispatch/dispatch_hooks.h"
#include "items/abi/item_calls.h"
#include "items/item_driver.h"
#include "platform/host.h"
#include "services/leave_dialog.h"
#include "services/leave_hooks.h"
#include "services/notice_dialog.h"
#include "settlement/record_windows.h"
#include "shared/messages.h"
#include "shared/table_state.h"
#include "table_view/shuffle_banner.h"
#include "table_window/clear_seat_user.h"
#include "table_window/main_form.h"
#include "table_window/shared_utilities.h"

namespace dispatch {

using namespace shared;
using table_window::MainForm;
namespace field = wire::round_start;

namespace {

constexpr uint8_t kStatusNothing1 = 1, kStatusNothing2 = 2;

void PrepareShuffleBanner(const MessageFrame& frame) {
  auto& f = *MainForm;
  const double sy = g_fScaleY;
  if (frame[field::kSeatChange] == 1) g_bSeatChangeRequested = true;
  // Each part is placed from the one before: the clock beside the wealth picture, the shuffle
  // picture 6 units right of the clock, the label under it, and the second browser below it at
  // twice its height.
  f.Time_Img.SetLeft(f.Imgwealth.Left() + f.Imgwealth.Width() - 50 * sy);
  f.Time_Img.SetTop(f.Imgwealth.Top() - 120 * sy);
  PlaceNumberOnClock();
  f.ImgShuffle.SetLeft(f.Time_Img.Left() + f.Time_Img.Width() + 6 * sy);
  f.ImgShuffle.SetTop(f.Number.Top() + 2 * sy);
  f.LblShuffle.SetLeft(f.ImgShuffle.Left());
  f.LblShuffle.SetTop(f.ImgShuffle.Top() + 6 * sy);
  g_bShufflePending = true;
  f.WebBrowser2.SetLeft(f.ImgShuffle.Left());
  f.WebBrowser2.SetTop(f.ImgShuffle.Top() + f.ImgShuffle.Height());
  f.WebBrowser2.SetHeight(2 * f.ImgShuffle.Height());
  f.WebBrowser2.SetWidth(f.ImgShuffle.Width());
  if (frame[field::kShuffleShow] == 1) table_view::StartShuffleBanner();
}

void NextHand(const MessageFrame& frame) {
  auto& f = *MainForm;
  // g_bTimeLimit is set by the login reply, so the banner is prepared on the first next-hand
  // message only.
  if (g_bTimeLimit) {
    g_bTimeLimit = false;
    if (!g_bSpectator) PrepareShuffleBanner(frame);
  }
  // A zero multiplier hides the wealth display and skips the frame's value, so the multiplier
  // stays zero until a user-information frame sets it.
  if (g_nWealthMultiplier == 0) {
    f.Imgwealth.SetVisible(false);
    f.lbwealth.SetVisible(false);
    return;
  }
  const uint32_t m = frame.U32LE(field::kWealthMultiplier);
  // Clamped to the largest signed value, e.g. 0x80000000 becomes 2147483647.
  g_nWealthMultiplier = static_cast<int32_t>(std::min<uint32_t>(m, INT32_MAX));
  SetWealthLabel(g_nWealthMultiplier);
}

void ClearSeatRecord(int j) {
  auto& f = *MainForm;
  g_bTableReset = false;
  f.OK[j].SetVisible(false);
  f.Sysmsg[0].Clear();
  table_window::ClearSeatUser(j);
  // The plug-in is told only while its state is positive.
  if (g_nItemDllState > 0) items::ClearUser(static_cast<int16_t>(j));
}

// The own seat lacks gold: the record board and the notice, the connection
// dropped without a reconnect, and the table left.
void OwnSeatLacksGold(const MessageFrame& frame) {
  auto& f = *MainForm;
  if (settlement::Score) {
    services::CentreOverTable(settlement::Score);
    settlement::Score->show();
    settlement::Score->raise();
  }
  // The own seat bit is tested as a mask against the seat-change byte to choose the notice's
  // wording.
  const bool changeRoom = (g_atSeatHand[0].seatBit & frame[field::kSeatChange]) != 0;
  services::frmOtherExit->Label1.SetCaption(
      changeRoom ? QStringLiteral("您的金币不够，请更换房间或充值后继续游戏！")
                 : QStringLiteral("您的金币不够，请领取低保或充值后继续游戏！"));
  // The notice is skipped while the table window is minimized; the label is set regardless.
  if (f.WindowState() != table_window::vbMinimized) services::ShowNoticeDialog();
  g_vSessionUp = false;
  g_vWatchTicks = 0;
  if (g_dispatchHooks.StopReconnectTimers) g_dispatchHooks.StopReconnectTimers();
  // Opponents' records are cleared before the connection goes, each only when its seat holds an
  // account.
  for (int j = 1; j < kSeatCount; ++j)
    if (!g_atSeatHand[j].account.isEmpty()) ClearSeatRecord(j);
  if (f.TimerKeepAlive.Enabled()) f.TimerKeepAlive.SetEnabled(false);
  g_vWaitClockOn = false;
  g_bHandInProgress = false;
  g_bTableReset = false;
  if (services::leaveHooks.DisconnectAndReset) services::leaveHooks.DisconnectAndReset();
  if (services::leaveHooks.SendLeaveTable) services::leaveHooks.SendLeaveTable();
  // While the plug-in is settling (set by the settlement message), its exit is deferred; otherwise
  // it is shut down if running.
  if (g_nItemSettling == 1)
    g_bItemExitDeferred = true;
  else if (g_nItemDllState > 0)
    items::ShutdownProps(0);
}

void LackOfGold(const MessageFrame& frame) {
  auto& f = *MainForm;
  table_view::HideShuffleBanner();
  f.WebBrowser2.SetVisible(false);
  const uint8_t lacking = frame.SeatBit();
  // Walks bits 1, 2, 4 and 8; e.g. a lacking byte of 5 announces the seats of bits 1 and 4.
  for (uint8_t b = 1; b <= 8; b = static_cast<uint8_t>(b << 1)) {
    if ((lacking & b) != b) continue;
    const int r = RelativeSeat(b, g_atSeatHand[0].seatBit);
    table_window::SetSystemMessageLine(
        0, QStringLiteral("玩家") + g_atUserInfo[r].nickname + QStringLiteral("金币不够，退出游戏！"));
    g_bTableReset = false;
    g_bHandInProgress = false;
    if (r == 0) OwnSeatLacksGold(frame);
  }
  // A spectator ends the program here even when no listed seat is its own.
  if (g_bSpectator) {
    // A box without a title of its own shows the program's, as the quit's does.
    platform::CurrentHost().MsgBox(QStringLiteral("有用户退出，旁观结束！"), platform::vbOKOnly,
                                   table_window::ProgramTitle());
    platform::EndProgram(platform::ExitStatus::Left);
  }
}

}  // namespace

// Message 16: the next hand starts, or seats lack gold.
void OnRoundStart(MessageFrame& frame) {
  const uint8_t status = frame[field::kStatus];
  if (status == field::kStatusNextHand)
    NextHand(frame);
  else if (status != kStatusNothing1 && status != kStatusNothing2)
    LackOfGold(frame);
}

}  // namespace dispatch
