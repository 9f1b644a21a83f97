/*
 * Wraps a QTcpSocket as a Winsock. The socket's signals become the Connected, DataArrival, Close
 * and Error callbacks, each run through RunGuarded and only when it is set. Two flags are set by
 * the disconnected and error handlers and cleared by Connect and Close. State checks them before
 * the socket's own state, so a peer close reads as closing and a failure as error until Close.
 */
#include "platform/qt_winsock.h"

#include <QSignalBlocker>

#include "platform/guard.h"
#include "platform/logging.h"
#include "shared/run_time_error.h"

namespace platform {

QtWinsock::QtWinsock() {
  QObject::connect(&m_socket, &QTcpSocket::connected, [this] {
    // Frames are small and go one a tick: no waiting to fill a packet.
    m_socket.setSocketOption(QAbstractSocket::LowDelayOption, 1);
    qCInfo(lcPlatform, "game connection: connected to %s:%d", qUtf8Printable(m_host), m_port);
    RunGuarded("Winsock.Connect", [this] {
      if (Connected) Connected();
    });
  });
  QObject::connect(&m_socket, &QTcpSocket::readyRead, [this] {
    // Counted before the callback, which may read the bytes; a readyRead with nothing buffered
    // calls nothing.
    const int total = static_cast<int>(m_socket.bytesAvailable());
    RunGuarded("Winsock.DataArrival", [this, total] {
      if (DataArrival && total > 0) DataArrival(total);
    });
  });
  QObject::connect(&m_socket, &QTcpSocket::disconnected, [this] {
    m_peerClosed = true;
    qCInfo(lcPlatform, "game connection: closed by the server");
    RunGuarded("Winsock.Close", [this] {
      if (Closed) Closed();
    });
  });
  QObject::connect(&m_socket, &QTcpSocket::errorOccurred, [this](QAbstractSocket::SocketError error) {
    // The peer closing is reported through Closed, not as an error.
    if (error == QAbstractSocket::RemoteHostClosedError) return;
    // Kept until Close or Connect, so State reports sckError even after the socket itself is
    // unconnected.
    m_failed = true;
    const QString text = m_socket.errorString();
    qCInfo(lcPlatform, "game connection: error %d, %s", static_cast<int>(error), qUtf8Printable(text));
    RunGuarded("Winsock.Error", [this, error, text] {
      if (Error) Error(static_cast<int>(error), text);
    });
  });
}

QtWinsock::~QtWinsock() {
  m_socket.disconnect();
  m_socket.abort();
}

void QtWinsock::Connect(const QString& host, int port) {
  // After a peer close or an error, State is not sckClosed, so Close must come before a new
  // Connect.
  if (State() != sckClosed)
    shared::Raise(shared::ErrorNumber::InvalidCall, "Winsock.Connect: the socket is not closed");
  m_host = host;
  m_port = port;
  m_peerClosed = false;
  m_failed = false;
  qCInfo(lcPlatform, "game connection: connecting to %s:%d", qUtf8Printable(host), port);
  m_socket.connectToHost(host, static_cast<quint16>(port));
}

void QtWinsock::SendData(const QByteArray& data) {
  if (State() != sckConnected)
    shared::Raise(shared::ErrorNumber::InvalidCall, "Winsock.SendData: not connected");
  m_socket.write(data);
  m_socket.flush();
}

QByteArray QtWinsock::GetData() { return m_socket.readAll(); }

int QtWinsock::BytesReceived() const { return static_cast<int>(m_socket.bytesAvailable()); }

void QtWinsock::Close() {
  // Closing our own end raises no Close event; only the peer's close does.
  const QSignalBlocker quiet(&m_socket);
  if (m_socket.state() != QAbstractSocket::UnconnectedState) qCInfo(lcPlatform, "game connection: closed");
  // With signals blocked, the abort drops any unsent data and reaches no disconnected or error
  // callback.
  m_socket.abort();
  m_peerClosed = false;
  m_failed = false;
}

// The flags come first: after a peer close or a failure the socket may already be unconnected, yet
// the client still sees closing or error.
int QtWinsock::State() const {
  if (m_failed) return sckError;
  if (m_peerClosed) return sckClosing;
  switch (m_socket.state()) {
    case QAbstractSocket::UnconnectedState:
      return sckClosed;
    case QAbstractSocket::HostLookupState:
      return sckResolvingHost;
    case QAbstractSocket::ConnectingState:
      return sckConnecting;
    case QAbstractSocket::ConnectedState:
      return sckConnected;
    case QAbstractSocket::BoundState:
      return sckOpen;
    case QAbstractSocket::ListeningState:
      return sckListening;
    case QAbstractSocket::ClosingState:
      return sckClosing;
  }
  return sckClosed;
}

}  // namespace platform
