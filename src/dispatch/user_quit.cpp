/*
 * Handles a user leaving the table. The quitting account is rebuilt from the message frame. If it
 * matches the client's own seat 0, the program ends. Each other seat that matches is emptied: the
 * status line, seat display, item plug-in and wealth label are all updated. If g_bTimeLimit was
 * set on entry, the ready countdown is restarted. A spectator client, if it gets this far, shows a
 * message box and ends.
 */
#include <QTime>
#include <optional>
#include <string>

#include "dispatch/branches.h"
#include "dispatch/countdown_clock.h"
#include "items/abi/item_calls.h"
#include "platform/host.h"
#include "shared/messages.h"
#include "shared/table_state.h"
#include "table_view/shuffle_banner.h"
#include "table_window/clear_seat_user.h"
#include "table_window/main_form.h"
#include "table_window/shared_utilities.h"

namespace dispatch {

using namespace shared;
using table_window::MainForm;
namespace field = wire::user_quit;

namespace {

constexpr int16_t kShortReadySeconds = 10, kReadySeconds = 12;

// The account as sent, its first byte one lower when byte 8 says so. The
// first byte counts even when it is 0; a first byte that would go below 0
// matches no seat (nullopt).
std::optional<std::string> QuitAccount(const MessageFrame& frame) {
  // Example: an account byte of 66 with adjust byte 1 gives 65; an account byte of 0 with adjust 1
  // gives -1 and so no account.
  int first = frame[field::kAccount];
  if (frame[field::kAccountAdjust] == 1) --first;
  if (first < 0) return std::nullopt;
  std::string account(1, static_cast<char>(first));
  // The remaining kAccountWidth - 1 bytes follow the first byte as text.
  account += frame.Text(field::kAccount + 1, field::kAccountWidth - 1);
  return account;
}

bool SameAccount(const std::optional<std::string>& quit, const QString& seated) {
  // An absent or empty quit account matches nothing, so a seat whose account text is empty is
  // never emptied by mistake.
  return quit && !quit->empty() && seated.toLatin1().toStdString() == *quit;
}

void EmptySeat(int i) {
  auto& f = *MainForm;
  // Clears the reset flag and lowers the seated count once per matching seat before the seat's
  // display is cleared.
  g_bTableReset = false;
  --g_nSeatedCount;
  f.OK[i].SetVisible(false);
  const QTime now = platform::CurrentHost().Now().time();
  table_window::SetSystemMessageLine(
      0, g_atUserInfo[i].nickname + QStringLiteral("退出了游戏 ") +
             QStringLiteral("%1:%2:%3").arg(now.hour()).arg(now.minute()).arg(now.second()));
  f.Sysmsg[1].Clear();
  table_window::ClearSeatUser(i);
  // The plug-in hears of the seat only once it is up; ClearUser itself also skips the call when
  // the state is 0 or less.
  if (g_nItemDllState >= 1) items::ClearUser(static_cast<int16_t>(i));
  // With a multiplier in play, the seat's wealth is zeroed and the label redrawn from the table's
  // multiplier; without one, the label and its image are hidden.
  if (g_nWealthMultiplier != 0) {
    g_anSeatWealth[i] = 0;
    SetWealthLabel(table_window::GetTableWealthMultiplier());
  } else {
    f.Imgwealth.SetVisible(false);
    f.lbwealth.SetVisible(false);
  }
}

void RestartReadyPhase(const MessageFrame& frame) {
  g_bTimeLimit = false;
  g_abAnNiuLocked[kReadyButton] = false;
  g_bHandInProgress = false;
  g_bTableReset = false;
  // A spectator gets the flags reset but no ready clock.
  if (g_bSpectator) return;
  g_vWaitClockOn = true;
  // Example: a ready-countdown byte of 1 gives 10 seconds, any other value 12; a hidden window
  // overrides either with 1.
  g_nCountdown = frame[field::kReadyCountdown] == 1 ? kShortReadySeconds : kReadySeconds;
  if (g_bBossKeyHidden) g_nCountdown = 1;
  ShowCountdown();
}

}  // namespace

// Message 21: a user left the table.
void OnUserQuit(MessageFrame& frame) {
  auto& f = *MainForm;
  table_view::HideShuffleBanner();
  f.WebBrowser2.SetVisible(false);
  const std::optional<std::string> account = QuitAccount(frame);
  // The own account: the program ends at once, as the server has let this client go.
  if (SameAccount(account, g_atSeatHand[0].account)) platform::EndProgram(platform::ExitStatus::Left);
  // The wait clock stops here and is switched back on only by RestartReadyPhase, for a
  // non-spectator.
  g_vWaitClockOn = false;
  for (int i = 1; i < kSeatCount; ++i)
    if (SameAccount(account, g_atSeatHand[i].account)) EmptySeat(i);
  if (g_bTimeLimit) RestartReadyPhase(frame);
  // The keep-alive timer is turned on only if it is off.
  if (!f.TimerKeepAlive.Enabled()) f.TimerKeepAlive.SetEnabled(true);
  g_bTimeLimit = true;
  if (g_bSpectator) {
    platform::CurrentHost().MsgBox(QStringLiteral("有用户退出，旁观结束！"), platform::vbOKOnly,
                                   table_window::ProgramTitle());
    platform::EndProgram(platform::ExitStatus::Left);
  }
}

}  // namespace dispatch
