#include "startup/pump.h"

#include "dispatch/dispatch_message.h"
#include "items/abi/item_calls.h"
#include "items/item_driver.h"
#include "platform/host.h"
#include "platform/winsock.h"
#include "services/end_on_failure.h"
#include "services/lobby_window.h"
#include "services/net_rings.h"
#include "shared/frame_bytes.h"
#include "shared/messages.h"
#include "shared/table_state.h"
#include "startup/dialect_fill.h"
#include "startup/leave_table.h"
#include "startup/lobby_messages.h"
#include "startup/logging.h"
#include "startup/reconnect.h"
#include "startup/table_clocks.h"
#include "table_view/table_reset.h"
#include "table_window/gif_loader.h"
#include "table_window/main_form.h"
#include "table_window/picture_tables.h"
#include "table_window/shared_utilities.h"

namespace startup {

using namespace services;

using namespace shared;
using table_window::MainForm;

namespace {

constexpr int kSendEvery = 1, kReceiveEvery = 2, kLoginEvery = 4, kBlinkEvery = 8, kWatchEvery = 1,
              kBubbleEvery = 40;
constexpr int kReconnectSendDelayMs = 10;
const QString kGif = QStringLiteral("GIF");
constexpr uint16_t kHeldSubCode129 = 129, kHeldSubCode386 = 386;
constexpr int16_t kItemLinkState = 3;  // the plug-in's rec_state kind for the game link

bool SocketConnected() { return MainForm->Winsock1->State() == platform::Winsock::sckConnected; }

// An item command held back until the next deal; false: send it.
bool HoldItemFrame(const MessageFrame& frame) {
  if (frame.MsgNo() != MsgItemCommand) return false;
  const uint16_t subCode = ItemCommandSubCode(frame);
  if (subCode == kHeldSubCode129 && g_bHoldItem129) {
    g_bHoldItem129 = false;
    g_abyHeldItem129 = frame;
    return true;
  }
  if (subCode == kHeldSubCode386 && g_bHoldItem386) {
    g_bHoldItem386 = false;
    g_abyHeldItem386 = frame;
    return true;
  }
  return false;
}

// Queued frames wait for the login (or reconnect) frame and for game mode: a
// ready or a keep-alive queued while no table was connected must not reach a
// server (or a proxy in its handshake) before the login.
bool MaySendQueued() { return SocketConnected() && g_bGameDataMode && !g_vLoginQueued; }

void SendSection() {
  if (RingFill(g_nSendRead, g_nSendWrite) < static_cast<int32_t>(kFrameSize)) {
    g_vSendPending = false;
  } else if (MaySendQueued()) {
    MessageFrame frame;
    TakeQueuedFrame(frame);
    if (HoldItemFrame(frame)) {
      qCInfo(lcStartup, "held %s", DescribeFrame(frame).c_str());
    } else {
      qCInfo(lcStartup, "sent %s", DescribeFrame(frame).c_str());
      MainForm->Winsock1->SendData(FrameBytes(frame));
      // The leave form of the ready message: back to the lobby.
      if (frame.MsgNo() == MsgReady && frame[wire::ready::kAction] == wire::ready::kActionLeave)
        ReturnToLobby();
    }
  }
  g_vSendTicks = 0;
}

void GiveTableUp() {
  ReturnToLobby();
  ClearLeftTable();
}

void ReceiveSection() {
  if (g_bHandInProgress && ++g_nSilenceTicks >= kSilenceLimitTicks) {
    GiveTableUp();
    g_nSilenceTicks = 0;
  }
  if (RingFill(g_nRecvRead, g_nRecvWrite) >= static_cast<int32_t>(kFrameSize)) {
    std::copy_n(g_abyRecvRing.begin() + g_nRecvRead, kFrameSize, g_abyDispatchFrame.bytes.begin());
    if (g_abyDispatchFrame.MsgNo() == MsgUserQuit && g_bResultPending) {
      // Held at the head of the ring until the result display is over.
    } else {
      g_nRecvRead = (g_nRecvRead + static_cast<int32_t>(kFrameSize)) % kRingSize;
      qCInfo(lcStartup, "received %s", DescribeFrame(g_abyDispatchFrame).c_str());
      dispatch::DispatchMessage(g_abyDispatchFrame);
    }
    if (g_bHandInProgress) g_nSilenceTicks = 0;
  }
  g_vRecvTicks = RingFill(g_nRecvRead, g_nRecvWrite) >= static_cast<int32_t>(kFrameSize) ? 1 : 0;
}

void LoginSection() {
  PostToLobby(LobbyTableNotConnected);
  if (SocketConnected()) {
    g_bLoginSent = true;
    if (g_abyLoginFrame.MsgNo() == MsgReconnect) platform::CurrentHost().Sleep(kReconnectSendDelayMs);
    PostToLobby(LobbyTableConnected);
    FillDialectCode();
    qCInfo(lcStartup, "sent %s", DescribeFrame(g_abyLoginFrame).c_str());
    MainForm->Winsock1->SendData(FrameBytes(g_abyLoginFrame));
    g_vSessionUp = true;
    g_vWatchTicks = 0;
    g_vLoginQueued = false;
    if (g_nItemDllState > 0) items::rec_state(kItemLinkState, true);
  }
  g_vLoginTicks = 0;
}

void BlinkSection() {
  auto& chatButton = MainForm->AnNiu[1];
  if (g_nChatBlinkCount > 0) {
    const int element = g_nChatBlinkCount % 2 == 1 ? 2 : 3;  // odd: normal picture, even: hover
    table_window::LoadGifResourceInto(table_window::GifNumberAt(g_asButtonGif, element), kGif, chatButton);
    --g_nChatBlinkCount;
  } else {
    table_window::LoadGifResourceInto(table_window::GifNumberAt(g_asButtonGif, 2), kGif, chatButton);
    g_vChatBlinkOn = false;
  }
  g_vBlinkTicks = 0;
}

void WatchSection() {
  if (!SocketConnected()) {
    if (g_nItemDllState > 0) items::rec_state(kItemLinkState, false);
    if (!LobbyWindowExists()) platform::EndProgram(platform::ExitStatus::Failed);
    if (g_bReconnectAllowed) {
      g_bLoggedIn = false;
      g_vSessionUp = false;
      g_vWatchTicks = 0;
      StartReconnectDriver();
    }
  }
  g_vWatchTicks = 0;
}

void BubbleSection() {
  if (g_nBubbleSeat >= 1 && g_nBubbleSeat <= 3) MainForm->Speak[g_nBubbleSeat].SetVisible(false);
  MainForm->Words.SetVisible(false);
  g_vBubbleTicks = 0;
}

// Runs a section when its counter reached its threshold and its flag is
// set; the counter goes back to 0 once it reached the threshold either way.
template <typename Section>
void Run(int32_t& ticks, int threshold, bool flag, Section section) {
  if (ticks < threshold) return;
  if (flag) section();
  if (ticks >= threshold) ticks = 0;
}

void RunTick() {
  for (int32_t* ticks :
       {&g_vSendTicks, &g_vRecvTicks, &g_vLoginTicks, &g_vBlinkTicks, &g_vWatchTicks, &g_vBubbleTicks})
    ++*ticks;
  Run(g_vSendTicks, kSendEvery, g_vSendPending, SendSection);
  Run(g_vRecvTicks, kReceiveEvery, g_vRecvPending, ReceiveSection);
  Run(g_vLoginTicks, kLoginEvery, g_vLoginQueued, LoginSection);
  Run(g_vBlinkTicks, kBlinkEvery, g_vChatBlinkOn, BlinkSection);
  StepTurnClock();
  StepWaitClock();
  Run(g_vWatchTicks, kWatchEvery, g_vSessionUp, WatchSection);
  Run(g_vBubbleTicks, kBubbleEvery, g_vBubbleOn, BubbleSection);
  items::RunItemSteps();
}

}  // namespace

void Winsock1_Connect() {
  if (!g_vLoginQueued || !MainForm->TimerBong.Enabled() || !SocketConnected()) return;
  try {
    LoginSection();
  } catch (const std::exception& e) {
    // As in a tick: the client cannot go on deaf.
    EndOnFailure(e.what());
  }
}

void TimerBong_Timer() {
  MainForm->TimerBong.SetEnabled(false);
  try {
    RunTick();
  } catch (const std::exception& e) {
    // The client cannot go on deaf: it ends as a failure while dispatching does.
    EndOnFailure(e.what());
  }
  // Back on at the end of every tick, whatever ran inside it.
  MainForm->TimerBong.SetEnabled(true);
}

}  // namespace startup
