/*
 * Tests QtWinsock against a QTcpServer on the loopback address, counting its callbacks in Events
 * and waiting with SpinUntil. It covers connecting, sending and receiving, and the peer's close,
 * which leaves the socket in sckClosing until Close. It also covers a local Close that raises no
 * Closed event, and a refused connection that leaves sckError, in which Connect throws until
 * Close.
 */
#include <gtest/gtest.h>

#include <QTcpServer>
#include <QTcpSocket>

#include "platform/qt_winsock.h"
#include "shared/run_time_error.h"
#include "support/spin.h"

using platform::QtWinsock;
using platform::Winsock;
using testsupport::SpinUntil;

namespace {
// Counts each callback of one socket; DataArrival drains the socket with GetData into data.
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
  // RemotePort is already set when Connect returns, before the connection completes.
  EXPECT_EQ(sock.RemotePort(), server.serverPort());
  ASSERT_TRUE(SpinUntil([&] { return ev.connected == 1; }));
  EXPECT_EQ(sock.State(), Winsock::sckConnected);
  ASSERT_TRUE(SpinUntil([&] { return server.hasPendingConnections(); }));
  QTcpSocket* peer = server.nextPendingConnection();

  sock.SendData("hello");
  ASSERT_TRUE(SpinUntil([&] { return peer->bytesAvailable() >= 5; }));
  EXPECT_EQ(peer->readAll(), "hello");

  peer->write("abc");
  ASSERT_TRUE(SpinUntil([&] { return ev.data.size() == 3; }));
  EXPECT_EQ(ev.data, "abc");

  peer->disconnectFromHost();
  ASSERT_TRUE(SpinUntil([&] { return ev.closed == 1; }));
  EXPECT_EQ(sock.State(), Winsock::sckClosing);
  // After the peer's close, sending raises until Close resets the state.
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
  ASSERT_TRUE(SpinUntil([&] { return ev.connected == 1 && server.hasPendingConnections(); }));
  QTcpSocket* peer = server.nextPendingConnection();
  sock.Close();
  // Whatever our end posted while closing runs before a call queued after
  // it, and the peer sees the close only once it is done.
  bool queuedCallRan = false;
  // A queued call runs after events already posted, so once it has run any Closed event from our
  // Close would have been delivered.
  QMetaObject::invokeMethod(
      &server, [&] { queuedCallRan = true; }, Qt::QueuedConnection);
  ASSERT_TRUE(SpinUntil([&] { return queuedCallRan && peer->state() == QAbstractSocket::UnconnectedState; }));
  EXPECT_EQ(ev.closed, 0);
  EXPECT_EQ(sock.State(), Winsock::sckClosed);
}

TEST(QtWinsock, ARefusedConnectionIsAnError) {
  QTcpServer server;
  ASSERT_TRUE(server.listen(QHostAddress::LocalHost, 0));
  // Closing the listener leaves a port that nothing accepts on, so the connect is refused.
  const quint16 port = server.serverPort();
  server.close();
  QtWinsock sock;
  Events ev;
  ev.Attach(sock);
  sock.Connect(QStringLiteral("127.0.0.1"), port);
  ASSERT_TRUE(SpinUntil([&] { return ev.errors == 1; }));
  EXPECT_EQ(sock.State(), Winsock::sckError);
  // A socket in the error state refuses a new Connect; Close returns it to sckClosed.
  EXPECT_THROW(sock.Connect(QStringLiteral("127.0.0.1"), port), shared::RunTimeError);
  sock.Close();
  EXPECT_EQ(sock.State(), Winsock::sckClosed);
}
