/*
 * Measures the time to a program's first frame and, when a server port is given, relays the
 * traffic: Accept takes the first connection and opens the server side, FromProgram timestamps and
 * forwards, and FromServer forwards and counts frames by their message byte.
 */
#include "frame_relay.h"

namespace {
constexpr int kFrameSize = 272;
constexpr int kMsgNoOffset = 3;
}  // namespace

FrameRelay::FrameRelay(const QElapsedTimer& clock, quint16 serverPort)
    : m_clock(clock), m_serverPort(serverPort) {
  QObject::connect(&m_listener, &QTcpServer::newConnection, [this] { Accept(); });
  QObject::connect(&m_server, &QTcpSocket::readyRead, [this] { FromServer(); });
}

bool FrameRelay::Listen() { return m_listener.listen(QHostAddress::LocalHost); }

void FrameRelay::Accept() {
  while (QTcpSocket* socket = m_listener.nextPendingConnection()) {
    // A program that is already connected keeps the relay, and every later connection is aborted.
    if (m_program) {
      socket->abort();  // one program at a time
      continue;
    }
    m_program = socket;
    QObject::connect(socket, &QTcpSocket::readyRead, [this] { FromProgram(); });
    if (m_serverPort != 0) m_server.connectToHost(QHostAddress::LocalHost, m_serverPort);
  }
}

void FrameRelay::FromProgram() {
  const QByteArray bytes = m_program->readAll();
  m_programBytes += bytes.size();
  // Goes by the running byte count, so reads of 100 and then 200 bytes stamp the time at the
  // second read.
  if (!m_firstFrameMs && m_programBytes >= kFrameSize) m_firstFrameMs = m_clock.nsecsElapsed() / 1e6;
  // Bytes written before the server's connection is up are sent once it is.
  if (m_serverPort != 0) m_server.write(bytes);
}

void FrameRelay::FromServer() {
  const QByteArray bytes = m_server.readAll();
  if (m_program) m_program->write(bytes);
  m_serverBytes += bytes;
  // Takes the message number from byte 3 of each whole frame. A partial frame stays buffered until
  // the next read completes it.
  while (m_serverBytes.size() >= kFrameSize) {
    ++m_serverFrames[static_cast<uint8_t>(m_serverBytes[kMsgNoOffset])];
    m_serverBytes.remove(0, kFrameSize);
  }
}
