/*
 * A window procedure answers the lobby's messages. InstallMainWndProc puts it in place, and
 * lobby.Deliver feeds it one message. A state query is answered with the hand state. A close
 * request is refused while logging in or during a hand and otherwise leaves. A leave order always
 * leaves, and connect-now reconnects only in mode 0. Replies lists the posted message ids in
 * order, and LeaveFrameSent looks for a ready frame whose action byte means leave.
 */
#include "startup/lobby_messages.h"

#include "client_test.h"
#include "services/lobby_window.h"
#include "shared/messages.h"
#include "table_window/picture_tables.h"

using namespace services;
using namespace startup;
using namespace shared;

namespace {

class LobbyMessagesTest : public testsupport::ClientTest {
 protected:
  void SetUp() override {
    ClientTest::SetUp();
    // Installed before each test so Deliver reaches the handler.
    InstallMainWndProc();
  }
  std::vector<uint32_t> Replies() const {
    std::vector<uint32_t> out;
    for (const auto& p : lobby.Posts()) out.push_back(p.message);
    return out;
  }
  bool LeaveFrameSent() const {
    for (const auto& f : Sent())
      if (f.MsgNo() == MsgReady && f[wire::ready::kAction] == wire::ready::kActionLeave) return true;
    return false;
  }
};

}  // namespace

// Idle, the answer is LobbyReplyLeft; during a hand it is LobbyReplyInHand.
TEST_F(LobbyMessagesTest, TheQueryIsAnsweredWithTheHandState) {
  lobby.Deliver(LobbyQueryState);
  g_bHandInProgress = true;
  lobby.Deliver(LobbyQueryState);
  EXPECT_EQ(Replies(), (std::vector<uint32_t>{LobbyReplyLeft, LobbyReplyInHand}));
}

// Without the lobby window nothing is posted, sent or closed, and the program keeps running.
TEST_F(LobbyMessagesTest, WithoutTheLobbyWindowQueriesAndCloseRequestsDoNothing) {
  lobby.windows.clear();
  Connect();
  lobby.Deliver(LobbyQueryState);
  lobby.Deliver(LobbyCloseRequest);
  EXPECT_TRUE(lobby.Posts().empty());
  EXPECT_FALSE(LeaveFrameSent());
  EXPECT_EQ(socket->state, platform::Winsock::sckConnected);
  EXPECT_FALSE(host.ended);
}

// Each refusal names its reason: logging in first, then the hand. The socket stays open and no
// leave frame goes out.
TEST_F(LobbyMessagesTest, ACloseRequestWhileLoggingInOrPlayingIsRefused) {
  Connect();
  g_bLoginSent = true;
  lobby.Deliver(LobbyCloseRequest);
  g_bLoginSent = false;
  g_bHandInProgress = true;
  lobby.Deliver(LobbyCloseRequest);
  EXPECT_EQ(Replies(), (std::vector<uint32_t>{LobbyReplyLoggingIn, LobbyReplyInHand}));
  EXPECT_FALSE(LeaveFrameSent());
  EXPECT_EQ(socket->state, platform::Winsock::sckConnected);
}

// The leave frame carries the own seat bit 4. The lobby gets a reply but no SC_RESTORE.
TEST_F(LobbyMessagesTest, ACloseRequestWhileIdleLeavesAndSaysSo) {
  Connect();
  form->SetWindowState(table_window::vbNormal);
  g_atSeatHand[0].seatBit = 4;
  lobby.events.clear();
  lobby.Deliver(LobbyCloseRequest);
  ASSERT_TRUE(LeaveFrameSent());
  EXPECT_EQ(Sent().back().SeatBit(), 4);
  EXPECT_EQ(socket->state, platform::Winsock::sckClosed);
  EXPECT_EQ(form->WindowState(), table_window::vbMinimized);
  EXPECT_EQ(Replies(), (std::vector<uint32_t>{LobbyReplyLeft}));
  EXPECT_TRUE(lobby.SysCommands().empty());  // the lobby restores itself
}

// The hand and login flags do not stop a leave order, and the hand flag is cleared.
TEST_F(LobbyMessagesTest, ALeaveOrderLeavesEvenDuringAHand) {
  Connect();
  g_bHandInProgress = true;
  g_bLoginSent = true;
  lobby.Deliver(LobbyLeaveOrder);
  EXPECT_TRUE(LeaveFrameSent());
  EXPECT_FALSE(g_bHandInProgress);
  EXPECT_EQ(socket->state, platform::Winsock::sckClosed);
  EXPECT_EQ(Replies(), (std::vector<uint32_t>{LobbyReplyLeft}));
}

// Worked numbers: the login frame's message number goes from MsgReconnect back to MsgLogin while
// token byte 7 stays, and the send position drops from a full frame to 0. The open socket is
// closed once, then reconnected to the saved endpoint.
TEST_F(LobbyMessagesTest, ConnectNowReconnectsDirectlyWithALoginFrame) {
  g_nConnectMode = 0;
  g_tServerEndpoint = {QStringLiteral("10.1.2.3"), 9000};
  g_abyLoginFrame[kMsgNoOffset] = MsgReconnect;
  g_abyLoginFrame[kTokenOffset] = 7;
  socket->state = platform::Winsock::sckConnected;
  g_nSendWrite = static_cast<int32_t>(kFrameSize);
  lobby.Deliver(LobbyConnectNow);
  EXPECT_EQ(socket->closeCount, 1);  // the open socket was closed first
  EXPECT_EQ(socket->state, platform::Winsock::sckConnecting);
  EXPECT_EQ(socket->host, "10.1.2.3");
  EXPECT_EQ(socket->port, 9000);
  EXPECT_EQ(g_abyLoginFrame.MsgNo(), MsgLogin);
  EXPECT_EQ(g_abyLoginFrame[kTokenOffset], 7);  // only the number goes back
  EXPECT_EQ(g_nSendWrite, 0);
  EXPECT_TRUE(g_bGameDataMode);
  EXPECT_TRUE(g_vLoginQueued);
  EXPECT_TRUE(form->TimerBong.Enabled());
}

// Mode 3 opens no socket; it only unlocks ready button 2, sets its picture to GIF 4 and hides the
// clock.
TEST_F(LobbyMessagesTest, ConnectNowInAnotherModeOnlyResetsTheReadyButtonAndClock) {
  g_nConnectMode = 3;
  g_abAnNiuLocked[2] = true;
  form->Time_Img.SetVisible(true);
  form->Number.SetVisible(true);
  lobby.Deliver(LobbyConnectNow);
  EXPECT_EQ(socket->connectCount, 0);
  EXPECT_FALSE(g_abAnNiuLocked[2]);
  EXPECT_EQ(form->AnNiu[2].PictureResource(), table_window::GifNumberAt(g_asButtonGif, 4));
  EXPECT_FALSE(form->Time_Img.Visible());
  EXPECT_FALSE(form->Number.Visible());
}

// A system command and an unknown id are both passed over without a reply.
TEST_F(LobbyMessagesTest, OtherMessagesAreIgnored) {
  lobby.Deliver(platform::WM_SYSCOMMAND, platform::SC_RESTORE, 0);
  lobby.Deliver(0x999);
  EXPECT_TRUE(lobby.Posts().empty());
}
