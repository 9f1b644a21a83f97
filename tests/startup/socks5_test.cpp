// The SOCKS5 handshake against a scripted proxy, byte by byte.
#include "startup/socks5.h"

#include "client_test.h"
#include "platform/name_lookup.h"
#include "services/lobby_window.h"
#include "shared/messages.h"
#include "startup/login_frame.h"
#include "startup/reconnect.h"
#include "support/frame_builder.h"

using namespace startup;
using namespace shared;

namespace {

// Builds a byte string from small integers; values above 127 wrap into char.
QByteArray Bytes(std::initializer_list<int> values) {
  QByteArray out;
  for (int v : values) out.append(static_cast<char>(v));
  return out;
}

// SOCKS5 greeting: version 5, two methods offered, 0 (no authentication) and 2 (user name and
// password).
const QByteArray kGreeting = Bytes({5, 2, 0, 2});
// A successful CONNECT reply: version 5, status 0, reserved 0, address type 1 (IPv4), four address
// bytes, then port 0x1F90 = 8080.
const QByteArray kIPv4Reply = Bytes({5, 0, 0, 1, 127, 0, 0, 1, 0x1F, 0x90});

// Answers lookups when the test says, or never.
class FakeNameLookup : public platform::NameLookup {
 public:
  // Records the host and keeps the callback without calling it. A test answers by calling pending,
  // or never answers, to test the time limit.
  void LookupIPv4(const QString& host, std::function<void(const QStringList&)> done) override {
    hosts << host;
    pending = std::move(done);
  }
  QStringList hosts;
  std::function<void(const QStringList&)> pending;
};

class Socks5Test : public testsupport::ClientTest {
 protected:
  void SetUp() override {
    ClientTest::SetUp();
    platform::SetNameLookup(&lookup);
    BuildLoginFrame(QStringLiteral("zhang"), QStringLiteral("key"));
    g_nConnectMode = 5;
    g_tProxyEndpoint = {QStringLiteral("127.0.0.1"), 1080};
    g_tServerEndpoint = {QStringLiteral("10.1.2.3"), 8080};
    // The lengths 3 and 2 match the user name and password. They become the length bytes of the
    // authentication request {1, 3, 'a','b','c', 2, 'p','w'}.
    g_tProxyCredentials = {QStringLiteral("abc"), QStringLiteral("pw"), 3, 2};
  }
  void TearDown() override {
    platform::SetNameLookup(nullptr);
    ClientTest::TearDown();
  }
  // A new table for the next case of a table of cases.
  void Fresh() {
    TearDown();
    SetUp();
    // The messages list is cleared as well, so each case sees only its own boxes.
    host.messageBoxes.clear();
  }
  // The proxy accepts the connection a few milliseconds into the wait.
  void ConnectToProxy() {
    // ConnectViaProxy waits for the socket, and the scheduled callback completes the connection 5
    // ms into that wait.
    host.After(5, [this] { socket->CompleteConnect(); });
    ConnectViaProxy();
  }
  QStringList Boxes() const {
    QStringList out;
    for (const auto& b : host.messageBoxes) out << b.prompt;
    return out;
  }
  bool LoginSent() const {
    // Only the login has frame length. The greeting (4 bytes), authentication and CONNECT (10
    // bytes) requests are all shorter.
    return !socket->writes.empty() && socket->writes.back().size() == static_cast<int>(kFrameSize);
  }

  FakeNameLookup lookup;
};

}  // namespace

TEST_F(Socks5Test, RepliesTakeTheirRoadByTheirFirstTwoBytes) {
  const QByteArray auth = Bytes({1, 3, 'a', 'b', 'c', 2, 'p', 'w'});
  // CONNECT for the configured server: version 5, command 1, reserved, IPv4, the address's four
  // bytes, and port 8080 as 31 × 256 + 144.
  const QByteArray connect = Bytes({5, 1, 0, 1, 10, 1, 2, 3, 31, 144});
  struct Case {
    const char* name;
    std::vector<QByteArray> replies;
    std::vector<QByteArray> writes;  // the handshake's requests
    QString failure;                 // empty: success
  } cases[] = {
      {"no authentication", {Bytes({5, 0}), kIPv4Reply}, {kGreeting, connect}, {}},
      {"user and password", {Bytes({5, 2}), Bytes({1, 0}), kIPv4Reply}, {kGreeting, auth, connect}, {}},
      {"no acceptable method", {Bytes({5, 255})}, {kGreeting}, kProxyRequestFailed},
      {"wrong version", {Bytes({4, 0})}, {kGreeting}, kProxyRequestFailed},
      {"refused password", {Bytes({5, 2}), Bytes({1, 1})}, {kGreeting, auth}, kProxyAuthFailed},
      {"connection refused", {Bytes({5, 0}), Bytes({5, 5, 0, 1})}, {kGreeting, connect}, kProxyConnectFailed},
      {"unknown address type",
       {Bytes({5, 0}), Bytes({5, 0, 0, 9, 0, 0, 0, 0, 0, 0})},
       {kGreeting, connect},
       kProxyConnectFailed},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fresh();
    ConnectToProxy();
    // The login and session flags go up once the proxy accepts the socket, before any handshake
    // reply.
    EXPECT_TRUE(g_bLoginSent);
    EXPECT_TRUE(g_vSessionUp);
    for (const QByteArray& reply : c.replies) socket->Deliver(reply);
    // Only the first writes are compared, so the login written after a successful CONNECT is left
    // out here.
    const std::vector<QByteArray> requests(
        socket->writes.begin(), socket->writes.begin() + std::min(socket->writes.size(), c.writes.size()));
    EXPECT_EQ(requests, c.writes);
    if (c.failure.isEmpty()) {
      EXPECT_TRUE(host.messageBoxes.empty());
      // Success adds exactly one write after the handshake requests: the login frame.
      ASSERT_EQ(socket->writes.size(), c.writes.size() + 1);
      EXPECT_TRUE(g_bGameDataMode);
      EXPECT_TRUE(form->TimerBong.Enabled());
      EXPECT_EQ(form->Sysmsg[0].List(0), QStringLiteral("连接代理服务器成功！"));
      EXPECT_EQ(lobby.Posts().back().message, services::LobbyTableConnected);
    } else {
      EXPECT_EQ(Boxes(), QStringList{c.failure});
      EXPECT_EQ(host.messageBoxes[0].title, QStringLiteral("鹤汀纸牌社"));
      EXPECT_EQ(socket->writes.size(), c.writes.size());
      EXPECT_EQ(socket->state, platform::Winsock::sckClosed);
      EXPECT_FALSE(g_bLoginSent);  // else the lobby's close request is refused for ever
      EXPECT_FALSE(g_bGameDataMode);
    }
  }
}

TEST_F(Socks5Test, TheLoginFollowsWithItsDialectBytesAndBytesAfterTheReplyAreTheGames) {
  ConnectToProxy();
  socket->Deliver(Bytes({5, 0}));
  const MessageFrame first = testsupport::FrameBuilder(200).Token(7, 0);
  QByteArray tail = kIPv4Reply;
  // The reply and the first 100 bytes of a game frame arrive together. The reply's bytes are
  // consumed and the rest goes to the game ring, where the frame's other bytes complete it.
  tail.append(reinterpret_cast<const char*>(first.data()), 100);
  socket->Deliver(tail);
  ASSERT_TRUE(LoginSent());
  const MessageFrame login =
      MessageFrame::FromBytes(reinterpret_cast<const uint8_t*>(socket->writes.back().data()));
  EXPECT_EQ(login.MsgNo(), MsgLogin);
  EXPECT_EQ(login.U32BE(wire::login::kDialectCode), 10u);  // as the direct road fills it
  socket->Deliver(QByteArray(reinterpret_cast<const char*>(first.data()) + 100, kFrameSize - 100));
  EXPECT_EQ(g_nRecvWrite, static_cast<int32_t>(kFrameSize));
  EXPECT_TRUE(std::equal(first.bytes.begin(), first.bytes.end(), g_abyRecvRing.begin()));
}

TEST_F(Socks5Test, SplitRepliesAndLongBoundAddressesAreReadWhole) {
  // Bound addresses of three types: a domain reply is 5 + 9 + 2 = 16 bytes, and an IPv6 reply is 4
  // + 16 + 2 = 22. The parser must use the address type and length to know where the reply ends.
  QByteArray domain = Bytes({5, 0, 0, 3, 9});
  domain.append("localhost");
  domain.append(Bytes({0x1F, 0x90}));
  QByteArray ipv6 = Bytes({5, 0, 0, 4});
  ipv6.append(QByteArray(16, '\0'));
  ipv6.append(Bytes({0, 80}));
  for (const QByteArray& reply : {kIPv4Reply, domain, ipv6}) {
    SCOPED_TRACE(reply.size());
    Fresh();
    ConnectToProxy();
    socket->Deliver(Bytes({5}));
    socket->Deliver(Bytes({2}));
    // Every reply, including the method choice and the authentication status, arrives one byte at
    // a time.
    for (char b : Bytes({1, 0})) socket->Deliver(QByteArray(1, b));
    for (qsizetype i = 0; i + 1 < reply.size(); ++i) socket->Deliver(reply.mid(i, 1));
    EXPECT_FALSE(LoginSent());  // one byte of the reply still missing
    socket->Deliver(reply.right(1));
    EXPECT_TRUE(LoginSent());
    EXPECT_EQ(g_nRecvWrite, 0);  // nothing of the reply reached the game ring
    EXPECT_TRUE(host.messageBoxes.empty());
  }
}

TEST_F(Socks5Test, ALargeArrivalAfterTheReplyGoesToTheGameRing) {
  ConnectToProxy();
  socket->Deliver(Bytes({5, 0}));
  // 1500 bytes after the reply go to the game ring in one arrival without overflowing it, so the
  // program does not end.
  socket->Deliver(kIPv4Reply + QByteArray(1500, 'x'));
  EXPECT_TRUE(LoginSent());
  EXPECT_EQ(g_nRecvWrite, 1500);
  EXPECT_FALSE(host.ended);
}

TEST_F(Socks5Test, AFailureIsFinalBeforeItsMessageBox) {
  ConnectToProxy();
  socket->Deliver(Bytes({5, 2}));
  socket->Deliver(Bytes({1, 1}));
  // Bytes and a close after the failure add no second box, and neither does the reply time limit
  // passing later.
  socket->Deliver(Bytes({1, 1}));  // more bytes, then the proxy closes
  socket->PeerClose();
  EXPECT_EQ(Boxes(), QStringList{kProxyAuthFailed});
  host.Advance(kProxyReplyLimitMs);
  CheckProxyReplyLimit();
  EXPECT_EQ(host.messageBoxes.size(), 1u);
}

TEST_F(Socks5Test, ACloseOrATimeOutMidHandshakeFailsItsStep) {
  struct Case {
    const char* name;
    std::vector<QByteArray> replies;
    bool close;  // else the reply time limit passes
    QString failure;
  } cases[] = {
      {"close after the greeting", {}, true, kProxyRequestFailed},
      {"close during authentication", {Bytes({5, 2})}, true, kProxyAuthFailed},
      {"close inside the CONNECT reply", {Bytes({5, 0}), Bytes({5, 0, 0})}, true, kProxyConnectFailed},
      {"no method reply", {}, false, kProxyRequestFailed},
      {"no CONNECT reply", {Bytes({5, 0})}, false, kProxyConnectFailed},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fresh();
    ConnectToProxy();
    for (const QByteArray& r : c.replies) socket->Deliver(r);
    if (c.close) {
      socket->PeerClose();
    } else {
      // One millisecond short of the limit nothing fails. The last millisecond fails the step
      // being waited on.
      host.Advance(kProxyReplyLimitMs - 1);
      CheckProxyReplyLimit();
      EXPECT_TRUE(host.messageBoxes.empty());
      host.Advance(1);
      CheckProxyReplyLimit();
    }
    EXPECT_EQ(Boxes(), QStringList{c.failure});
    EXPECT_EQ(socket->state, platform::Winsock::sckClosed);
  }
}

TEST_F(Socks5Test, TheWaitForTheProxyEndsOnAFailureOrItsTimeLimit) {
  // A socket error 20 ms into the wait ends it at once with the request failure; no greeting is
  // written.
  host.After(20, [this] { socket->state = platform::Winsock::sckError; });
  ConnectViaProxy();
  EXPECT_LT(host.ElapsedMs(), 100u);  // at once, not at the limit
  EXPECT_EQ(Boxes(), QStringList{kProxyRequestFailed});
  EXPECT_TRUE(socket->writes.empty());

  Fresh();
  // With nothing scheduled, the wait runs to kProxyConnectLimitMs and then closes the socket and
  // clears g_bLoginSent.
  ConnectViaProxy();  // the proxy never answers
  EXPECT_GE(host.ElapsedMs(), static_cast<uint64_t>(kProxyConnectLimitMs));
  EXPECT_EQ(Boxes(), QStringList{kProxyRequestFailed});
  EXPECT_EQ(socket->state, platform::Winsock::sckClosed);
  EXPECT_FALSE(g_bLoginSent);
}

TEST_F(Socks5Test, ANewerAttemptInsideTheWaitSupersedesTheOlder) {
  // A second ConnectViaProxy starts inside the first one's wait and completes. The older wait must
  // not fail or greet again, so there is one greeting and no box.
  host.After(5, [this] {
    host.After(5, [this] { socket->CompleteConnect(); });
    socket->Close();
    ConnectViaProxy();  // a later reconnect tick inside the wait
  });
  ConnectViaProxy();
  EXPECT_EQ(socket->writes, std::vector<QByteArray>{kGreeting});
  EXPECT_TRUE(host.messageBoxes.empty());
}

TEST_F(Socks5Test, TheConnectRequestCarriesTheServersIPv4AddressAndPort) {
  EXPECT_EQ(BuildProxyConnectRequest(QStringLiteral("192.168.0.77"), 8080),
            Bytes({5, 1, 0, 1, 192, 168, 0, 77, 31, 144}));
  EXPECT_EQ(BuildProxyConnectRequest(QStringLiteral("1.2.3.4"), 443),
            Bytes({5, 1, 0, 1, 1, 2, 3, 4, 1, 187}));
  // An empty password is sent with length byte 0.
  g_tProxyCredentials = {QStringLiteral("abc"), QString(), 3, 0};
  ConnectToProxy();
  socket->Deliver(Bytes({5, 2}));
  EXPECT_EQ(socket->writes.back(), Bytes({1, 3, 'a', 'b', 'c', 0}));
}

TEST_F(Socks5Test, AServerNameIsLookedUpAndSentAsIPv4) {
  g_tServerEndpoint = {QStringLiteral("game.example"), 8080};
  ConnectToProxy();
  // The name is looked up when the method reply arrives, and the answer comes 50 ms later. The
  // CONNECT carries the first IPv4 address returned.
  host.After(50, [this] { lookup.pending({QStringLiteral("192.0.2.7")}); });
  socket->Deliver(Bytes({5, 0}));
  EXPECT_EQ(lookup.hosts, QStringList{QStringLiteral("game.example")});
  EXPECT_EQ(socket->writes.back(), Bytes({5, 1, 0, 1, 192, 0, 2, 7, 31, 144}));

  struct Case {
    const char* name;
    bool answers;
  } cases[] = {{"no IPv4 address", true}, {"no answer in time", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fresh();
    g_tServerEndpoint = {QStringLiteral("game.example"), 8080};
    ConnectToProxy();
    // An empty answer, or no answer within the wait, fails the CONNECT step before anything past
    // the greeting is written.
    if (c.answers) host.After(50, [this] { lookup.pending({}); });
    socket->Deliver(Bytes({5, 0}));
    EXPECT_EQ(Boxes(), QStringList{kProxyConnectFailed});
    EXPECT_EQ(socket->writes, std::vector<QByteArray>{kGreeting});
  }
}
