// The reconnect driver: its attempts, the reconnect frame, its end.
#include "startup/reconnect.h"

#include "client_test.h"
#include "services/lobby_window.h"
#include "shared/messages.h"
#include "startup/lobby_messages.h"
#include "startup/login_frame.h"
#include "startup/pump.h"
#include "startup/receive_ring.h"
#include "startup/socks5.h"
#include "support/frame_builder.h"

using namespace startup;
using namespace shared;

namespace {

class ReconnectTest : public testsupport::ClientTest {
 protected:
  void SetUp() override {
    ClientTest::SetUp();
    BuildLoginFrame(QStringLiteral("zhang"), QStringLiteral("key"));
    g_nConnectMode = 0;
    socket->host = QStringLiteral("127.0.0.1");
    socket->port = 4000;
  }
  // The connection was up with a login accepted, and is lost now.
  void LoseConnection() {
    g_bReconnectAllowed = true;
    g_bLoggedIn = true;
    g_vSessionUp = true;
    socket->state = platform::Winsock::sckClosed;
    TimerBong_Timer();  // the pump's watch notices
  }
  // The driver's countdown, then n attempts.
  void Attempts(int n) {
    if (frmReconnect->TimerReconnect.Enabled()) TimerReconnect_Timer();
    for (int i = 0; i < n; ++i) TimerCount_Timer();
  }
};

}  // namespace

TEST_F(ReconnectTest, TheDriverHasTwoTimersAndNoVisiblePart) {
  ASSERT_NE(frmReconnect, nullptr);
  EXPECT_EQ(frmReconnect->TimerReconnect.Interval(), 1);
  EXPECT_EQ(frmReconnect->TimerCount.Interval(), 3000);
  EXPECT_FALSE(ReconnectDriverRunning());
  form->Show();
  EXPECT_FALSE(frmReconnect->isVisible());
}

TEST_F(ReconnectTest, ALossStartsTheDriverWhoseFirstAttemptComesAfterTheCountdown) {
  LoseConnection();
  EXPECT_FALSE(g_bLoggedIn);
  EXPECT_FALSE(g_vSessionUp);
  EXPECT_TRUE(frmReconnect->TimerReconnect.Enabled());
  EXPECT_FALSE(frmReconnect->TimerCount.Enabled());
  TimerReconnect_Timer();
  EXPECT_FALSE(frmReconnect->TimerReconnect.Enabled());
  EXPECT_TRUE(frmReconnect->TimerCount.Enabled());
  EXPECT_EQ(socket->connectCount, 0);
  TimerCount_Timer();
  EXPECT_EQ(socket->connectCount, 1);
  EXPECT_EQ(socket->host, QStringLiteral("127.0.0.1"));
  EXPECT_EQ(socket->port, 4000);
  EXPECT_EQ(form->Sysmsg[0].List(0), QStringLiteral("正在重新连接服务器..."));
  EXPECT_EQ(form->Sysmsg[1].ListCount(), 0);
}

TEST_F(ReconnectTest, TheReconnectFrameCarriesTheTokenAndTheSessionId) {
  g_abyToken = {0x12, 0x34};
  g_nSessionId = 511;
  LoseConnection();
  Attempts(1);
  EXPECT_TRUE(g_vLoginQueued);
  socket->state = platform::Winsock::sckConnected;
  for (int i = 0; i < 4; ++i) TimerBong_Timer();
  ASSERT_EQ(Sent().size(), 1u);
  const MessageFrame want = g_abyLoginFrame;  // the login frame with three changes
  const MessageFrame got = Sent()[0];
  EXPECT_EQ(got.MsgNo(), MsgReconnect);
  EXPECT_EQ(got[260], 0x12);
  EXPECT_EQ(got[261], 0x34);
  EXPECT_EQ((std::array<uint8_t, 4>{got[268], got[269], got[270], got[271]}),
            (std::array<uint8_t, 4>{255, 1, 0, 0}));
  EXPECT_EQ(got[wire::login::kLoginFlag], 1);
  EXPECT_EQ(got, want);
  EXPECT_EQ(host.sleeps, std::vector<int>{10});  // the pause before a reconnect frame
}

TEST_F(ReconnectTest, TwentyOneAttemptsThenTheNotice) {
  g_bHandInProgress = true;
  LoseConnection();
  Attempts(21);
  EXPECT_EQ(g_nReconnectTries, 21);
  EXPECT_EQ(socket->connectCount, 21);
  EXPECT_FALSE(services::frmOtherExit->isVisible());
  TimerCount_Timer();
  EXPECT_EQ(socket->connectCount, 21);
  EXPECT_FALSE(ReconnectDriverRunning());
  EXPECT_FALSE(g_bHandInProgress);
  EXPECT_TRUE(services::frmOtherExit->isVisible());
  EXPECT_EQ(services::frmOtherExit->Label1.Caption(), QStringLiteral("重连失败，请检查您的网络！"));
  // The give-up leaves no attempt behind: no pending connect, no queued login.
  EXPECT_EQ(socket->state, platform::Winsock::sckClosed);
  EXPECT_FALSE(g_vLoginQueued);
  EXPECT_TRUE(host.messageBoxes.empty());

  // A later loss starts afresh.
  LoseConnection();
  Attempts(1);
  EXPECT_EQ(g_nReconnectTries, 1);
}

TEST_F(ReconnectTest, AConnectionFoundUpEndsTheDriver) {
  LoseConnection();
  Attempts(5);
  socket->state = platform::Winsock::sckConnected;
  TimerCount_Timer();
  EXPECT_FALSE(ReconnectDriverRunning());
  EXPECT_EQ(socket->connectCount, 5);
  StartReconnectDriver();
  StartReconnectDriver();  // a second start while running changes nothing
  EXPECT_EQ(g_nReconnectTries, 0);
  EXPECT_TRUE(frmReconnect->TimerReconnect.Enabled());
}

TEST_F(ReconnectTest, LeavingOrTheLobbysConnectOrderStopsTheDriver) {
  struct Case {
    const char* name;
    uint32_t message;
  } cases[] = {{"leave order", services::LobbyLeaveOrder}, {"connect order", services::LobbyConnectNow}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    LoseConnection();
    Attempts(3);
    MainWndProc(c.message, 0, 0);
    EXPECT_FALSE(ReconnectDriverRunning());
    EXPECT_EQ(g_vLoginQueued, c.message == services::LobbyConnectNow);  // the new table's login only
    EXPECT_EQ(g_abyLoginFrame.MsgNo(), c.message == services::LobbyConnectNow ? MsgLogin : MsgReconnect);
  }
}

TEST_F(ReconnectTest, NoDriverStartsAfterALeave) {
  g_bReconnectAllowed = true;
  socket->state = platform::Winsock::sckConnected;
  MainWndProc(services::LobbyLeaveOrder, 0, 0);
  g_vSessionUp = true;
  TimerBong_Timer();
  EXPECT_FALSE(ReconnectDriverRunning());
}

TEST_F(ReconnectTest, AFrameCutOffByTheLossNeverMisalignsTheFramesAfterIt) {
  g_bGameDataMode = true;
  const MessageFrame whole = testsupport::FrameBuilder(200).Token(1, 0);
  AppendReceivedBytes(QByteArray(reinterpret_cast<const char*>(whole.data()), kFrameSize));
  AppendReceivedBytes(QByteArray(100, '\x7f'));  // the head of a frame, then the loss
  LoseConnection();
  Attempts(1);
  EXPECT_EQ(g_nRecvWrite, static_cast<int32_t>(kFrameSize));
  const MessageFrame next = testsupport::FrameBuilder(200).Token(2, 0);
  AppendReceivedBytes(QByteArray(reinterpret_cast<const char*>(next.data()), kFrameSize));
  for (int i = 0; i < 4; ++i) TimerBong_Timer();
  EXPECT_EQ(g_abyToken[0], 2);
  EXPECT_EQ(g_abyDispatchFrame, next);
}

TEST_F(ReconnectTest, ThroughTheProxyEachAttemptRunsTheHandshakeWithoutMessageBoxes) {
  g_nConnectMode = 5;
  g_tProxyEndpoint = {QStringLiteral("127.0.0.1"), 1080};
  g_tServerEndpoint = {QStringLiteral("127.0.0.1"), 4000};
  LoseConnection();
  TimerReconnect_Timer();
  host.After(5, [this] { socket->CompleteConnect(); });
  TimerCount_Timer();
  EXPECT_EQ(socket->port, 1080);
  EXPECT_FALSE(g_bGameDataMode);
  socket->Deliver(QByteArray("\x05\xff", 2));  // refused: the next attempt follows
  EXPECT_TRUE(host.messageBoxes.empty());
  EXPECT_EQ(socket->state, platform::Winsock::sckClosed);
  host.After(5, [this] { socket->CompleteConnect(); });
  TimerCount_Timer();
  socket->Deliver(QByteArray("\x05\x00", 2));
  socket->Deliver(QByteArray("\x05\x00\x00\x01\x7f\x00\x00\x01\x0f\xa0", 10));
  ASSERT_FALSE(socket->writes.empty());
  const MessageFrame sent =
      MessageFrame::FromBytes(reinterpret_cast<const uint8_t*>(socket->writes.back().constData()));
  EXPECT_EQ(sent.MsgNo(), MsgReconnect);
  TimerCount_Timer();
  EXPECT_FALSE(ReconnectDriverRunning());
}

// Through the proxy the socket is up as soon as the proxy takes it; only the
// proxy's CONNECT to the server makes an attempt good. With the server gone
// that CONNECT is refused or never answered; either way it is one failed
// attempt, and the player sees the give-up notice, not the proxy's failure box.
TEST_F(ReconnectTest, ThroughTheProxyAFailedConnectIsOneFailedAttemptUntilTheGiveUp) {
  struct Case {
    const char* name;
    QByteArray reply;  // the CONNECT reply, if one comes before the next attempt
  } cases[] = {
      {"refused", QByteArray("\x05\x05\x00\x01\x00\x00\x00\x00\x00\x00", 10)},
      {"not answered", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    g_nConnectMode = 5;
    g_tProxyEndpoint = {QStringLiteral("127.0.0.1"), 1080};
    g_tServerEndpoint = {QStringLiteral("127.0.0.1"), 4000};
    g_bHandInProgress = true;
    LoseConnection();
    TimerReconnect_Timer();
    for (int attempt = 1; attempt <= kMaxReconnectTries; ++attempt) {
      host.After(5, [this] { socket->CompleteConnect(); });
      TimerCount_Timer();
      ASSERT_EQ(socket->connectCount, attempt);
      ASSERT_TRUE(ReconnectDriverRunning());
      EXPECT_EQ(socket->port, 1080);
      socket->Deliver(QByteArray("\x05\x00", 2));  // no authentication: the CONNECT goes out
      ASSERT_EQ(socket->writes.back().size(), 10);
      if (!c.reply.isEmpty()) socket->Deliver(c.reply);
      TimerBong_Timer();  // the pump's watch runs between the attempts
    }
    EXPECT_EQ(g_nReconnectTries, kMaxReconnectTries);
    EXPECT_FALSE(services::frmOtherExit->isVisible());
    TimerCount_Timer();
    EXPECT_EQ(socket->connectCount, kMaxReconnectTries);
    EXPECT_FALSE(ReconnectDriverRunning());
    EXPECT_FALSE(g_bHandInProgress);
    EXPECT_TRUE(services::frmOtherExit->isVisible());
    EXPECT_EQ(services::frmOtherExit->Label1.Caption(), QStringLiteral("重连失败，请检查您的网络！"));
    EXPECT_EQ(socket->state, platform::Winsock::sckClosed);
    // The give-up closed the proxy's connection itself: the pump's watch
    // takes that for no new loss, and the last handshake's reply limit
    // finds nothing to fail.
    TimerBong_Timer();
    EXPECT_FALSE(ReconnectDriverRunning());
    host.Advance(kProxyReplyLimitMs);
    CheckProxyReplyLimit();
    EXPECT_TRUE(host.messageBoxes.empty());
  }
}
