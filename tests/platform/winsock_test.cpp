#include <gtest/gtest.h>

#include <QTcpServer>
#include <QTcpSocket>

#include "platform/qt_winsock.h"
#include "shared/run_time_error.h"
#include "support/fake_game_server.h"

using platform::QtWinsock;
using platform::Winsock;
using testsupport::FakeGameServer;

namespace {
struct Events {
  int connected = 0, closed = 0, errors = 0;
  QByteArray data;
  void Attach(QtWinsock& s) {
    s.Connected = [this] { ++connected; };
    s.Closed = [this] { ++closed; };
    s.Error = [this](int, const QString&) { ++errors; };
    s.DataArrival = [this, &s](int) { data += s.GetData(); };
  }
};
}  // namespace

TEST(QtWinsock, ConnectsExchangesBytesAndReportsThePeersClose) {
  QTcpServer server;
  ASSERT_TRUE(server.listen(QHostAddress::LocalHost, 0));
  QtWinsock sock;
  Events ev;
  ev.Attach(sock);
  EXPECT_EQ(sock.State(), Winsock::sckClosed);
  sock.Connect(QStringLiteral("127.0.0.1"), server.serverPort());
  EXPECT_EQ(sock.RemotePort(), server.serverPort());
  ASSERT_TRUE(FakeGameServer::WaitFor([&] { return ev.connected == 1; }, 5000));
  EXPECT_EQ(sock.State(), Winsock::sckConnected);
  ASSERT_TRUE(FakeGameServer::WaitFor([&] { return server.hasPendingConnections(); }, 5000));
  QTcpSocket* peer = server.nextPendingConnection();

  sock.SendData("hello");
  ASSERT_TRUE(FakeGameServer::WaitFor([&] { return peer->bytesAvailable() >= 5; }, 5000));
  EXPECT_EQ(peer->readAll(), "hello");

  peer->write("abc");
  ASSERT_TRUE(FakeGameServer::WaitFor([&] { return ev.data.size() == 3; }, 5000));
  EXPECT_EQ(ev.data, "abc");

  peer->disconnectFromHost();
  ASSERT_TRUE(FakeGameServer::WaitFor([&] { return ev.closed == 1; }, 5000));
  EXPECT_EQ(sock.State(), Winsock::sckClosing);
  EXPECT_THROW(sock.SendData("x"), shared::RunTimeError);
  sock.Close();
  EXPECT_EQ(sock.State(), Winsock::sckClosed);
  EXPECT_EQ(ev.errors, 0);
}

TEST(QtWinsock, ClosingOurOwnEndRaisesNoCloseEvent) {
  QTcpServer server;
  ASSERT_TRUE(server.listen(QHostAddress::LocalHost, 0));
  QtWinsock sock;
  Events ev;
  ev.Attach(sock);
  sock.Connect(QStringLiteral("127.0.0.1"), server.serverPort());
  ASSERT_TRUE(FakeGameServer::WaitFor([&] { return ev.connected == 1; }, 5000));
  sock.Close();
  FakeGameServer::WaitFor([] { return false; }, 50);
  EXPECT_EQ(ev.closed, 0);
  EXPECT_EQ(sock.State(), Winsock::sckClosed);
}

TEST(QtWinsock, ARefusedConnectionIsAnError) {
  QTcpServer server;
  ASSERT_TRUE(server.listen(QHostAddress::LocalHost, 0));
  const quint16 port = server.serverPort();
  server.close();
  QtWinsock sock;
  Events ev;
  ev.Attach(sock);
  sock.Connect(QStringLiteral("127.0.0.1"), port);
  ASSERT_TRUE(FakeGameServer::WaitFor([&] { return ev.errors == 1; }, 5000));
  EXPECT_EQ(sock.State(), Winsock::sckError);
  EXPECT_THROW(sock.Connect(QStringLiteral("127.0.0.1"), port), shared::RunTimeError);
  sock.Close();
  EXPECT_EQ(sock.State(), Winsock::sckClosed);
}
