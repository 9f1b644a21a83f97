#include <string>

#include "dispatch/branches.h"
#include "items/abi/item_calls.h"
#include "items/item_driver.h"
#include "platform/host.h"
#include "platform/topmost.h"
#include "platform/wait.h"
#include "services/leave_dialog.h"
#include "services/leave_hooks.h"
#include "services/notice_dialog.h"
#include "settlement/record_windows.h"
#include "shared/messages.h"
#include "shared/table_state.h"
#include "table_window/main_form.h"
#include "table_window/shared_utilities.h"

namespace dispatch {

using namespace services;
using namespace shared;
using table_window::MainForm;

namespace {

constexpr float kScoreListPauseSeconds = 2;
constexpr int16_t kItemLinkState = 3;  // the plug-in's rec_state kind for the game link
const QString kReconnected = QStringLiteral("正在重连服务器，请等待...！");
const QString kReconnectRefused = QStringLiteral("重连服务器失败，退出后请重新入座！");

bool TableMinimised() { return MainForm->WindowState() == table_window::vbMinimized; }

void ShowScoreList() {
  platform::SetTopMost(*settlement::Hero, false);
  CentreOverTable(settlement::Hero);
  settlement::Hero->show();
  platform::SleepSeconds(kScoreListPauseSeconds);
}

void SetNotice(const QString& text) {
  frmOtherExit->Label1.SetCaption(text);
  platform::SetTopMost(*frmOtherExit, true);
}

}  // namespace

// Message 22: the server closes the table with a notice text.
void OnForcedEnd(MessageFrame& frame) {
  if (!TableMinimised()) ShowScoreList();
  const QString notice =
      QString::fromStdString(frame.GbkText(wire::forced_end::kNotice, wire::forced_end::kNoticeWidth));
  if (g_nItemSettling == 1)
    g_bItemExitDeferred = true;
  else if (g_nItemDllState > 0)
    items::ShutdownProps(0);
  // The notice always takes the new text: a minimised table would otherwise
  // show the reason of an earlier end.
  SetNotice(notice);
  g_vWaitClockOn = false;
  g_vSessionUp = false;  // closing the socket starts no reconnect
  g_vWatchTicks = 0;
  g_bHandInProgress = false;
  g_bTableReset = false;
  if (leaveHooks.DisconnectAndReset) leaveHooks.DisconnectAndReset();
  if (leaveHooks.SendLeaveTable) leaveHooks.SendLeaveTable();
}

// Message 29: the answer to the reconnect frame.
void OnReconnectReply(MessageFrame& frame) {
  auto& form = *MainForm;
  if (frame[wire::reconnect_reply::kResult] == wire::reconnect_reply::kReconnected) {
    g_bLoggedIn = true;
    g_bReconnected = true;
    g_bLoginSent = false;  // the reply is in: the lobby's close request is answered again
    form.Sysmsg[1].Clear();
    table_window::SetSystemMessageLine(0, kReconnected);
    if (g_nItemDllState > 0) items::rec_state(kItemLinkState, true);
    return;
  }
  if (g_nItemDllState > 0) items::ShutdownProps(0);
  if (!TableMinimised()) {
    SetNotice(kReconnectRefused);
    CentreOverTable(frmOtherExit);
    frmOtherExit->show();
  }
  table_window::RestoreLobbyWindow();
  platform::EndProgram(platform::ExitStatus::Failed);
}

}  // namespace dispatch
