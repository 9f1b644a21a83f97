// The client as a process through a real SOCKS5 server (microsocks) to the
// fake game server: the login through it with and without authentication and
// again on the lobby's connect order, a wrong password refused, a proxy that
// is not there, the reconnect through it after the connection is lost
// mid-hand, and the reconnect giving up when the server is gone for good.
// The client's log tells which notice the player was shown, and never holds
// the proxy account.
#include <gtest/gtest.h>

#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <algorithm>
#include <array>

#include "services/lobby_window.h"
#include "shared/messages.h"
#include "support/client_process.h"
#include "support/fake_game_server.h"
#include "support/fake_lobby.h"
#include "support/real_socks5_proxy.h"
#include "support/spin.h"

using namespace testsupport;
using namespace shared;
using services::LobbyHandStarted;
using services::LobbyTableConnected;

namespace {

const QString kUser = QStringLiteral("user-3b9d");
const QString kPassword = QStringLiteral("password-71e5c0");
constexpr uint8_t kOwnSeatBit = 1;
constexpr uint32_t kSessionId = 511;
constexpr std::array<uint8_t, 2> kToken = {0x21, 0x43};

// The client's whole log.
QProcessEnvironment FullLog() {
  QProcessEnvironment env;
  env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("tableclient.*=true"));
  return env;
}

QString FailureLine(const char* notice) {
  return QStringLiteral("SOCKS5 handshake failed: ") + QString::fromUtf8(notice);
}
// Logged when a handshake's failure is put before the player in a message box.
const QString kFailureBoxLine = QStringLiteral("SOCKS5 failure shown in a message box");

// The lobby's command line for a connection through the proxy on a port.
QString ProxyCommandLine(quint16 serverPort, quint16 proxyPort, const QString& password) {
  return QStringLiteral("zhang$s3cret$127.0.0.1$%1$room$5$127.0.0.1$%2$%3$%4$")
      .arg(serverPort)
      .arg(proxyPort)
      .arg(kUser, password);
}

class RealProxyEndToEnd : public ::testing::Test {
 protected:
  void SetUp() override {
    if (RealSocks5Proxy::Program().isEmpty()) {
      // CI installs it through scripts/setup: there its absence is a fault.
      if (qEnvironmentVariable("CI") == QLatin1String("true"))
        FAIL() << "microsocks is missing: scripts/setup installs it";
      GTEST_SKIP() << "microsocks is not installed (scripts/setup installs it): "
                      "the tests against a real SOCKS5 server are skipped";
    }
    ASSERT_TRUE(server.Listen());
    ASSERT_TRUE(lobby.Listen());
    server.OnFrame = [this](const MessageFrame& f) {
      if (f.MsgNo() == MsgLogin)
        Send(BuildLoginReply({.result = wire::login_reply::kAccepted, .turnReset = 20}));
      else if (f.MsgNo() == MsgReconnect)
        Send(BuildReconnectReply(wire::reconnect_reply::kReconnected));
    };
  }
  // A frame of the server with the token it gave, as every one of its frames carries.
  void Send(MessageFrame frame) {
    frame[kTokenOffset] = kToken[0];
    frame[kTokenOffset + 1] = kToken[1];
    server.Send(frame);
  }
  // The proxy, with an account when a user name is given.
  void StartProxy(const QString& user, const QString& password) {
    ASSERT_TRUE(proxy.Start(user, password)) << proxy.Problem().toStdString();
  }
  void StartClient(const QString& password) {
    client.Start(ProxyCommandLine(server.Port(), proxy.Port(), password), FullLog());
  }
  bool Logged(const QString& line) { return client.Output().contains(line); }
  int Count(uint32_t message) const {
    const std::vector<uint32_t> seen = lobby.Messages();
    return static_cast<int>(std::count(seen.begin(), seen.end(), message));
  }
  bool Received(uint8_t msgNo, size_t from = 0) const {
    return std::any_of(server.received.begin() + static_cast<std::ptrdiff_t>(from), server.received.end(),
                       [&](const MessageFrame& f) { return f.MsgNo() == msgNo; });
  }

  FakeGameServer server;
  RealSocks5Proxy proxy;
  ClientProcess client;
  FakeLobby lobby{client.RuntimeFolder()};
};

// The proxy asks for an account or for none; the lobby hands one over in
// both cases.
struct ProxyAccount {
  const char* name;
  QString user, password;
};

class RealProxyLogin : public RealProxyEndToEnd, public ::testing::WithParamInterface<ProxyAccount> {};

void PrintTo(const ProxyAccount& account, std::ostream* os) { *os << account.name; }

}  // namespace

TEST_P(RealProxyLogin, LogsInThroughIt) {
  StartProxy(GetParam().user, GetParam().password);
  StartClient(kPassword);
  ASSERT_TRUE(SpinUntil([&] { return server.FirstFrame(MsgLogin) != nullptr; }));
  EXPECT_EQ(*server.FirstFrame(MsgLogin),
            BuildLogin({.account = "zhang", .loginKey = "s3cret", .dialectCode = 10}));
  EXPECT_EQ(server.connections, 1);
  // Connected when the login goes out and again when the server accepts it.
  ASSERT_TRUE(SpinUntil([&] { return Count(LobbyTableConnected) >= 2; }));
  EXPECT_TRUE(Logged(QStringLiteral("SOCKS5 CONNECT succeeded")));

  // The lobby orders the table to leave and sends it to the next table: the
  // kept login frame goes through the proxy again.
  lobby.Send(services::LobbyLeaveOrder);
  ASSERT_TRUE(SpinUntil([&] { return Count(services::LobbyReplyLeft) == 1; }));
  lobby.Send(services::LobbyConnectNow);
  ASSERT_TRUE(
      SpinUntil([&] { return server.connections == 2 && server.received.back().MsgNo() == MsgLogin; }));
  EXPECT_EQ(server.received.back(), *server.FirstFrame(MsgLogin));
  EXPECT_TRUE(client.Running());
  EXPECT_FALSE(Logged(kUser));
  EXPECT_FALSE(Logged(kPassword));
}

INSTANTIATE_TEST_SUITE_P(Accounts, RealProxyLogin,
                         ::testing::Values(ProxyAccount{"NoAuthentication", {}, {}},
                                           ProxyAccount{"UserNameAndPassword", kUser, kPassword}),
                         [](const ::testing::TestParamInfo<ProxyAccount>& info) { return info.param.name; });

TEST_F(RealProxyEndToEnd, AWrongPasswordIsRefusedWithTheAuthenticationNotice) {
  StartProxy(kUser, kPassword);
  StartClient(QStringLiteral("wrong-password"));
  ASSERT_TRUE(SpinUntil([&] { return Logged(kFailureBoxLine); }));
  EXPECT_TRUE(Logged(FailureLine("代理服务器用户验证失败！")));
  // The failure is final: no CONNECT, no login; the client stays idle behind
  // its notice until the lobby acts.
  EXPECT_EQ(server.connections, 0);
  EXPECT_EQ(Count(LobbyTableConnected), 0);
  EXPECT_FALSE(Logged(QStringLiteral("SOCKS5 CONNECT succeeded")));
  EXPECT_TRUE(client.Running());
  EXPECT_FALSE(Logged(QStringLiteral("wrong-password")));
}

namespace {

// How the connection is lost in the middle of a hand.
struct Loss {
  const char* name;
  bool proxyGone;  // else the server drops it in the middle of a frame
};

class RealProxyReconnect : public RealProxyEndToEnd, public ::testing::WithParamInterface<Loss> {};

void PrintTo(const Loss& loss, std::ostream* os) { *os << loss.name; }

}  // namespace

TEST_P(RealProxyReconnect, TheHandIsTakenUpAgainThroughIt) {
  StartProxy(kUser, kPassword);
  StartClient(kPassword);
  // The login reply handled: the token kept and reconnects allowed.
  ASSERT_TRUE(SpinUntil([&] { return Count(LobbyTableConnected) >= 2; }));
  // The own seat, then a hand dealt to it.
  Send(BuildUserInfo(
      {.receiverSeatBit = kOwnSeatBit, .nickname = "zhang", .account = "zhang", .seatBit = kOwnSeatBit}));
  Send(BuildDeal({.seatBit = kOwnSeatBit, .sessionId = kSessionId}));
  ASSERT_TRUE(SpinUntil([&] { return Count(LobbyHandStarted) == 1; }));
  if (GetParam().proxyGone) {
    // The proxy goes away; an attempt finds it gone, then it comes back.
    proxy.Stop();
    ASSERT_TRUE(SpinUntil([&] { return Logged(FailureLine("请求代理失败！")); }));
    ASSERT_TRUE(proxy.Restart()) << proxy.Problem().toStdString();
  } else {
    server.SendBytes(QByteArray(100, '\x01'));
    server.Drop();
  }

  ASSERT_TRUE(SpinUntil([&] { return server.FirstFrame(MsgReconnect) != nullptr; }));
  EXPECT_EQ(server.connections, 2);
  EXPECT_EQ(*server.FirstFrame(MsgReconnect), BuildReconnect({.account = "zhang",
                                                              .loginKey = "s3cret",
                                                              .dialectCode = 10,
                                                              .token = kToken,
                                                              .sessionId = kSessionId}));
  // The hand goes on through the proxy: the client takes the reply, then its
  // bid clock answers the server's offer on the new connection.
  ASSERT_TRUE(SpinUntil([&] { return Logged(QStringLiteral("received frame 29 (")); }));
  const size_t before = server.received.size();
  Send(BuildBidTurn({.seatBit = 2, .bidLevel = 1, .nextBidder = kOwnSeatBit}));
  ASSERT_TRUE(SpinUntil([&] { return Received(MsgBid, before); }));
  EXPECT_TRUE(client.Running());
  EXPECT_FALSE(Logged(kPassword));
}

INSTANTIATE_TEST_SUITE_P(Losses, RealProxyReconnect,
                         ::testing::Values(Loss{"ServerDropsMidFrame", false},
                                           Loss{"ProxyGoneAndBack", true}),
                         [](const ::testing::TestParamInfo<Loss>& info) { return info.param.name; });

// Nothing listens on the proxy's port: the request notice, no server reached.
TEST(RealProxyAbsent, AProxyThatIsNotThereGivesTheRequestNotice) {
  FakeGameServer server;
  ASSERT_TRUE(server.Listen());
  ClientProcess client;
  FakeLobby lobby{client.RuntimeFolder()};
  ASSERT_TRUE(lobby.Listen());
  quint16 vacant = 0;
  {
    QTcpServer taken;
    ASSERT_TRUE(taken.listen(QHostAddress::LocalHost, 0));
    vacant = taken.serverPort();
  }
  client.Start(ProxyCommandLine(server.Port(), vacant, kPassword), FullLog());
  ASSERT_TRUE(SpinUntil([&] { return client.Output().contains(FailureLine("请求代理失败！")); }));
  EXPECT_EQ(server.connections, 0);
  EXPECT_FALSE(lobby.Received(LobbyTableConnected));
  EXPECT_TRUE(client.Running());
}

namespace {

// The driver makes an attempt every 3 s, 21 in all, and gives up at the next
// tick: about 66 s after the loss (the client's own timers, in real time).
constexpr int kGiveUpLimitMs = 100000;

// A port on which connections never complete, made without root: a listener
// with a backlog of 0 whose one queued connection is never accepted. With
// its accept queue full, Linux drops every further SYN, so the proxy's
// connect() to the port hangs and its CONNECT reply never comes.
class UnansweredPort {
 public:
  bool Listen(quint16 port) {
    m_server.setListenBacklogSize(0);
    if (!m_server.listen(QHostAddress::LocalHost, port)) return false;
    m_server.pauseAccepting();
    m_filler.connectToHost(QHostAddress::LocalHost, port);
    return SpinUntil([&] { return m_filler.state() == QAbstractSocket::ConnectedState; });
  }

 private:
  QTcpServer m_server;
  QTcpSocket m_filler;
};

// How the game server is gone when the client tries to get back through the proxy.
struct Gone {
  const char* name;
  bool unanswered;          // its port accepts no connection, else it refuses them
  int connectFailuresSeen;  // refused, each CONNECT fails; unanswered, the next attempt abandons it
};

class RealProxyServerGone : public RealProxyEndToEnd, public ::testing::WithParamInterface<Gone> {};

void PrintTo(const Gone& gone, std::ostream* os) { *os << gone.name; }

}  // namespace

// Each attempt reaches the proxy, whose CONNECT to the server fails or never
// answers: a failed attempt, without the proxy's failure box; after 21 of
// them the player gets the give-up notice.
TEST_P(RealProxyServerGone, TheReconnectGivesUpAfterItsAttemptsWithoutTheProxysNotice) {
  StartProxy(kUser, kPassword);
  StartClient(kPassword);
  ASSERT_TRUE(SpinUntil([&] { return Count(LobbyTableConnected) >= 2; }));
  const quint16 port = server.Port();
  server.Close();
  UnansweredPort unanswered;
  if (GetParam().unanswered) {
    ASSERT_TRUE(unanswered.Listen(port));
  }

  ASSERT_TRUE(SpinUntil([&] { return Logged(QStringLiteral("reconnect gave up")); }, kGiveUpLimitMs));
  const QString log = client.Output();
  EXPECT_EQ(log.count(QStringLiteral("reconnect attempt 1\n")), 1);  // one driver throughout
  EXPECT_TRUE(log.contains(QStringLiteral("reconnect attempt 21\n")));
  EXPECT_FALSE(log.contains(QStringLiteral("reconnect attempt 22")));
  EXPECT_EQ(log.count(QStringLiteral("SOCKS5 CONNECT succeeded")), 1);  // the login's only
  EXPECT_EQ(log.count(FailureLine("通过代理连接主站失败！")), GetParam().connectFailuresSeen);
  EXPECT_FALSE(log.contains(kFailureBoxLine));
  EXPECT_EQ(server.connections, 1);
  EXPECT_TRUE(client.Running());
}

INSTANTIATE_TEST_SUITE_P(Servers, RealProxyServerGone,
                         ::testing::Values(Gone{"PortRefuses", false, 21},
                                           Gone{"PortNoLongerAnswers", true, 0}),
                         [](const ::testing::TestParamInfo<Gone>& info) { return info.param.name; });
