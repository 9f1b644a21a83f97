// The client as a process through a local SOCKS5 proxy, and its reconnect
// after the server drops the connection mid-hand.
#include <gtest/gtest.h>

#include <QProcessEnvironment>

#include "shared/messages.h"
#include "support/client_process.h"
#include "support/fake_game_server.h"
#include "support/fake_lobby.h"
#include "support/socks5_stand_in.h"
#include "support/spin.h"

using namespace testsupport;
using namespace shared;

namespace {

// Each wait in this file may take up to 30 s, passed to SpinUntil in place of its default limit.
constexpr int kWaitMs = 30000;

class ProxyEndToEnd : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(server.Listen());
    ASSERT_TRUE(lobby.Listen());
    ASSERT_TRUE(proxy.Listen());
    // Every login is answered at once with an accepted reply, so each test reaches the logged-in
    // state without further setup.
    server.OnFrame = [this](const MessageFrame& f) {
      if (f.MsgNo() == MsgLogin)
        server.Send(BuildLoginReply({.result = wire::login_reply::kAccepted, .turnReset = 20}));
    };
  }
  QString CommandLine(quint16 proxyPort, const QString& password) const {
    return QStringLiteral("zhang$s3cret$127.0.0.1$%1$room$5$127.0.0.1$%2$user$%3$")
        .arg(server.Port())
        .arg(proxyPort)
        .arg(password);
  }
  // On a timeout the client's whole output goes into the failure message, since the cause is
  // usually only visible there.
  bool WaitFor(const std::function<bool()>& pred) {
    const bool ok = testsupport::SpinUntil(pred, kWaitMs);
    if (!ok) ADD_FAILURE() << client.Output().toStdString();
    return ok;
  }

  FakeGameServer server;
  Socks5StandIn proxy{QStringLiteral("user"), QStringLiteral("pa55")};
  ClientProcess client;
  // Members are built in declaration order, so client exists before lobby asks for its runtime
  // folder.
  FakeLobby lobby{client.RuntimeFolder()};
};

}  // namespace

TEST_F(ProxyEndToEnd, LogsInThroughTheProxy) {
  client.Start(CommandLine(proxy.Port(), QStringLiteral("pa55")));
  ASSERT_TRUE(WaitFor([&] { return server.FirstFrame(MsgLogin) != nullptr; }));
  EXPECT_EQ(*server.FirstFrame(MsgLogin),
            BuildLogin({.account = "zhang", .loginKey = "s3cret", .dialectCode = 10}));
  ASSERT_EQ(proxy.connectRequests.size(), 1u);
  const QByteArray target = proxy.connectRequests[0];
  EXPECT_EQ(target.left(8), QByteArray::fromRawData("\x05\x01\x00\x01\x7f\x00\x00\x01", 8));
  // The port follows the address as two big-endian bytes: port 40000 arrives as 0x9C 0x40, and
  // (0x9C << 8) | 0x40 gives back 40000.
  EXPECT_EQ((uint8_t(target[8]) << 8) | uint8_t(target[9]), server.Port());
  ASSERT_TRUE(WaitFor([&] { return lobby.Received(0x303); }));
  EXPECT_TRUE(client.Running());
}

TEST_F(ProxyEndToEnd, AWrongPasswordReachesNoServer) {
  client.Start(CommandLine(proxy.Port(), QStringLiteral("wrong")));
  // A refused proxy login stops the client before any CONNECT, so the game server never gets a
  // connection.
  ASSERT_TRUE(WaitFor([&] { return proxy.refusedLogins == 1; }));
  EXPECT_TRUE(proxy.connectRequests.empty());
  EXPECT_EQ(server.connections, 0);
  EXPECT_TRUE(client.Running());  // idle behind its notice, until the lobby acts
}

// No fixture here, because the login reply needs a token written into it.
TEST(ReconnectEndToEnd, ADroppedConnectionMidHandIsTakenUpAgain) {
  FakeGameServer server;
  ASSERT_TRUE(server.Listen());
  ClientProcess client;
  FakeLobby lobby{client.RuntimeFolder()};
  ASSERT_TRUE(lobby.Listen());
  server.OnFrame = [&](const MessageFrame& f) {
    if (f.MsgNo() == MsgLogin) {
      MessageFrame reply = BuildLoginReply({.result = wire::login_reply::kAccepted, .turnReset = 20});
      // Two token bytes the test can recognise when the reconnect frame echoes them back.
      reply[kTokenOffset] = 0x21;
      reply[kTokenOffset + 1] = 0x43;
      server.Send(reply);
    } else if (f.MsgNo() == MsgReconnect) {
      server.Send(BuildReconnectReply(wire::reconnect_reply::kReconnected));
    }
  };
  // The pump notes each frame it takes, which tells when the login reply is in.
  QProcessEnvironment logging;
  // This category logs each frame the client takes in, which is the only sign that the login reply
  // was handled.
  logging.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("tableclient.startup.info=true"));
  client.Start(QStringLiteral("zhang$s3cret$127.0.0.1$%1$room$0$").arg(server.Port()), logging);
  const auto waitFor = [&](const std::function<bool()>& pred) {
    const bool ok = testsupport::SpinUntil(pred, kWaitMs);
    if (!ok) ADD_FAILURE() << client.Output().toStdString();
    return ok;
  };
  ASSERT_TRUE(waitFor([&] { return lobby.Received(0x303) && server.FirstFrame(MsgLogin); }));
  // The connection is dropped only after the reply is handled; before that no token would be kept
  // to reconnect with.
  ASSERT_TRUE(waitFor(
      [&] { return client.Output().contains(QStringLiteral("received frame %1 (").arg(MsgLoginReply)); }));
  // A hand's frame cut off in its middle, then the connection is lost (the
  // bytes go out before the close).
  server.SendBytes(QByteArray(100, '\x01'));
  server.Drop();
  // The first MsgReconnect frame can come only on the second connection, after the drop.
  ASSERT_TRUE(waitFor([&] { return server.FirstFrame(MsgReconnect) != nullptr; }));
  const MessageFrame& again = *server.FirstFrame(MsgReconnect);
  EXPECT_EQ(again[kTokenOffset], 0x21);
  EXPECT_EQ(again[kTokenOffset + 1], 0x43);
  EXPECT_EQ(server.connections, 2);
  // It carries on: the keep-alive reaches the server on the new connection.
  const size_t before = server.received.size();
  ASSERT_TRUE(waitFor(
      [&] { return server.received.size() > before && server.received.back().MsgNo() == MsgKeepAlive; }));
  EXPECT_TRUE(client.Running());
}
