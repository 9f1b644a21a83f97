/*
 * Handles the login reply. Session flags are reset first, whatever the result. An accepted login
 * marks the client logged in, greets, tells the lobby, and takes the turn reset and advertisement
 * address from the frame. Any other result tells the lobby, shows the reason and ends through
 * EndOnFailure.
 */
#include <QLatin1String>

#include "dispatch/branches.h"
#include "platform/host.h"
#include "services/end_on_failure.h"
#include "services/exit_dialog.h"
#include "services/lobby_window.h"
#include "services/notice_dialog.h"
#include "services/operator_site.h"
#include "shared/messages.h"
#include "shared/table_state.h"
#include "table_window/main_form.h"
#include "table_window/shared_utilities.h"
#include "table_window/timer_intervals.h"

namespace dispatch {

using namespace services;

using namespace shared;
using table_window::MainForm;

namespace {

constexpr int16_t kFastCountdownReset = 2;

void ResetSessionFlags() {
  MainForm->TimerKeepAlive.SetInterval(table_window::kTimerKeepAliveIntervalMs);
  MainForm->TimerKeepAlive.SetEnabled(true);
  // Item frames held over from a previous result are dropped and g_bResultPending is cleared, so
  // the next settlement frame opens a fresh result.
  g_bHoldItem129 = g_bHoldItem386 = false;
  g_abyHeldItem129 = MessageFrame();
  g_abyHeldItem386 = MessageFrame();
  g_bResultPending = false;
  g_bHandDealt = false;
  // With g_bTimeLimit true, the next next-hand message prepares the shuffle banner, once.
  g_bTimeLimit = true;
  g_bBossKeyHidden = false;
  g_bLoginSent = false;
}

void Accept(const MessageFrame& frame) {
  auto& form = *MainForm;
  g_bLoggedIn = true;
  services::frmExit->hide();
  services::frmOtherExit->hide();
  g_bLeaving = false;
  if (form.Sysmsg[0].ListCount() == 0 || form.Sysmsg[0].List(0).isEmpty())
    form.Sysmsg[0].AddItem(QStringLiteral("连接服务器成功！"));
  table_window::SetSystemMessageLine(1, QStringLiteral("欢迎进入") + operatorSite);
  g_nChatTarget = 0;
  g_sChatPrefix.clear();
  form.Chat.SetText(QString());
  // Voice numbers 1 to 4 are released so the user-information frames that follow draw them anew.
  for (int i = 1; i <= 4; ++i) g_abVoiceTaken[i] = false;
  PostToLobby(LobbyTableConnected);
  g_nTimeoutLimit = 2;
  g_bReconnectAllowed = true;
  g_nCountdownReset = frame[wire::login_reply::kTurnReset];
  // Fast turns override the frame's byte: the reset becomes 2 whatever value came.
  if (g_bFastTurn) g_nCountdownReset = kFastCountdownReset;
  const QString address =
      QLatin1String(frame.Text(wire::login_reply::kAdUrl, wire::login_reply::kAdUrlWidth).c_str());
  if (!address.isEmpty()) {
    form.WebBrowser1.Navigate(address);
    form.WebBrowser1.SetVisible(true);
    g_sShuffleAdUrl = address + QStringLiteral(".gamead");
  }
}

[[noreturn]] void Refuse(const QString& reason) {
  PostToLobby(LobbyTableNotConnected);
  table_window::SetSystemMessageLine(0, reason);
  EndOnFailure("login refused");
}

}  // namespace

void OnLoginReply(MessageFrame& frame) {
  ResetSessionFlags();
  switch (frame[wire::login_reply::kResult]) {
    case wire::login_reply::kAccepted:
      return Accept(frame);
    // Refuse never returns, so this case does not run on into the default.
    case wire::login_reply::kGameStartFailed:
      Refuse(QStringLiteral("启动游戏失败，请重新在大厅就座后进入游戏！"));
    default:
      Refuse(QStringLiteral("验证错误，请重新在大厅就座后进入游戏！"));
  }
}

}  // namespace dispatch
