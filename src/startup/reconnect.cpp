#include "startup/reconnect.h"

#include "items/item_driver.h"
#include "platform/winsock.h"
#include "services/net_rings.h"
#include "services/notice_dialog.h"
#include "shared/messages.h"
#include "shared/table_state.h"
#include "startup/logging.h"
#include "startup/socks5.h"
#include "table_window/main_form.h"
#include "table_window/shared_utilities.h"
#include "table_window/timer_intervals.h"

namespace startup {

using namespace shared;
using table_window::MainForm;

ReconnectWindow* frmReconnect = nullptr;

namespace {

const QString kReconnecting = QStringLiteral("正在重新连接服务器...");
const QString kReconnectGaveUp = QStringLiteral("重连失败，请检查您的网络！");

bool SocketConnected() { return MainForm->Winsock1->State() == platform::Winsock::sckConnected; }

// Whether the attempt reached the server. Through the proxy the socket is up
// as soon as the proxy takes it, while its CONNECT to the server may still
// fail or never be answered: only a successful CONNECT (which switches to
// game data) counts. Directly, game data is on from the attempt's start.
bool Reconnected() { return SocketConnected() && g_bGameDataMode; }

// The receive ring keeps only whole frames: the bytes of a frame cut off by
// the loss would misalign every frame after them.
void DropPartialFrame() {
  const int32_t partial = services::RingFill(g_nRecvRead, g_nRecvWrite) % static_cast<int32_t>(kFrameSize);
  g_nRecvWrite = (g_nRecvWrite - partial + kRingSize) % kRingSize;
}

// No attempt is left waiting: a pending connect and a queued login would
// otherwise tear down or log into a later table. Through the proxy the
// session flag is up while a handshake runs; cleared, the pump's watch takes
// the close for no new loss (else a fresh driver would start over).
void CancelAttempt() {
  g_vLoginQueued = false;
  CancelProxyHandshake();
  g_vSessionUp = false;
  g_vWatchTicks = 0;
  MainForm->Winsock1->Close();
}

void GiveUp() {
  StopReconnectDriver();
  CancelAttempt();
  g_bHandInProgress = false;
  if (g_nItemDllState > 0) items::ShutdownProps(0);
  qCInfo(lcStartup, "reconnect gave up");
  services::frmOtherExit->Label1.SetCaption(kReconnectGaveUp);
  services::ShowNoticeDialog();
}

}  // namespace

ReconnectWindow::ReconnectWindow() : QWidget(table_window::MainForm, Qt::Window) {
  setVisible(false);
  TimerReconnect.SetInterval(table_window::kTimerReconnectIntervalMs);
  TimerCount.SetInterval(table_window::kTimerCountIntervalMs);
  TimerReconnect.OnTimer = TimerReconnect_Timer;
  TimerCount.OnTimer = TimerCount_Timer;
  frmReconnect = this;
}

ReconnectWindow::~ReconnectWindow() {
  if (frmReconnect == this) frmReconnect = nullptr;
}

void TimerReconnect_Timer() {
  if (--g_nReconnectCountdown > 0) return;
  frmReconnect->TimerReconnect.SetEnabled(false);
  g_nReconnectCountdown = 0;
  frmReconnect->TimerCount.SetEnabled(true);
}

void TimerCount_Timer() {
  if (Reconnected()) return StopReconnectDriver();
  if (g_nReconnectTries < kMaxReconnectTries) {
    ++g_nReconnectTries;
    qCInfo(lcStartup, "reconnect attempt %d", g_nReconnectTries);
    return StartReconnect(g_abyLoginFrame);
  }
  GiveUp();
}

void StartReconnectDriver() {
  if (ReconnectDriverRunning()) return;
  g_nReconnectTries = 0;
  g_nReconnectCountdown = 0;
  frmReconnect->TimerReconnect.SetEnabled(true);
  frmReconnect->TimerCount.SetEnabled(false);
}

void StopReconnectDriver() {
  if (!frmReconnect) return;
  frmReconnect->TimerReconnect.SetEnabled(false);
  frmReconnect->TimerCount.SetEnabled(false);
}

bool ReconnectDriverRunning() {
  return frmReconnect && (frmReconnect->TimerReconnect.Enabled() || frmReconnect->TimerCount.Enabled());
}

void StartReconnect(MessageFrame& frame) {
  auto& form = *MainForm;
  form.Sysmsg[1].Clear();
  table_window::SetSystemMessageLine(0, kReconnecting);
  frame[kMsgNoOffset] = MsgReconnect;
  frame[kTokenOffset] = g_abyToken[0];
  frame[kTokenOffset + 1] = g_abyToken[1];
  frame.SetU32LE(kSessionIdOffset, g_nSessionId);
  g_bGameDataMode = true;
  DropPartialFrame();
  form.Winsock1->Close();
  if (g_nConnectMode == 0) {
    form.Winsock1->Connect(form.Winsock1->RemoteHost(), form.Winsock1->RemotePort());
    g_vLoginQueued = true;
    g_vLoginTicks = 0;
  } else if (g_nConnectMode == 5) {
    g_vLoginQueued = false;
    ConnectViaProxy();
  }
}

}  // namespace startup
