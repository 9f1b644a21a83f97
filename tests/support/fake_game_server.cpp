/*
 * Accepts loopback connections and keeps only the newest one. A new connection aborts the previous
 * client and resets the frame assembler, so bytes left over from the old client never join a frame
 * from the new one. Bytes read are fed to the assembler, and each complete frame is appended to
 * received before it is handed to OnFrame.
 */
#include "support/fake_game_server.h"

#include "shared/frame_bytes.h"

namespace testsupport {

FakeGameServer::FakeGameServer() {
  QObject::connect(&m_server, &QTcpServer::newConnection, [this] {
    while (QTcpSocket* socket = m_server.nextPendingConnection()) {
      // The newest connection wins; the previous one is aborted.
      if (m_client) m_client->abort();
      m_client = socket;
      m_assembler = shared::FrameAssembler();
      ++connections;
      QObject::connect(socket, &QTcpSocket::readyRead, [this, socket] {
        const QByteArray bytes = socket->readAll();
        m_assembler.Feed(reinterpret_cast<const uint8_t*>(bytes.constData()),
                         static_cast<size_t>(bytes.size()), [this](const shared::MessageFrame& f) {
                           received.push_back(f);
                           if (OnFrame) OnFrame(f);
                         });
      });
      // m_client is a QPointer, so after deleteLater it reads as null and Send and Drop become
      // no-ops.
      QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }
  });
}

// Port 0 picks a free port; Port() reports which one.
bool FakeGameServer::Listen() { return m_server.listen(QHostAddress::LocalHost, 0); }

void FakeGameServer::Send(const shared::MessageFrame& frame) { SendBytes(shared::FrameBytes(frame)); }

void FakeGameServer::SendBytes(const QByteArray& bytes) {
  if (!m_client) return;
  m_client->write(bytes);
  // Without a client the bytes are dropped.
  m_client->flush();
}

void FakeGameServer::Drop() {
  // A graceful close, unlike Close's abort.
  if (m_client) m_client->disconnectFromHost();
}

void FakeGameServer::Close() {
  m_server.close();
  if (m_client) m_client->abort();
}

bool FakeGameServer::HasClient() const {
  return m_client && m_client->state() == QAbstractSocket::ConnectedState;
}

const shared::MessageFrame* FakeGameServer::FirstFrame(uint8_t msgNo) const {
  // received is in arrival order, so the first match is the earliest frame.
  for (const auto& f : received)
    if (f.MsgNo() == msgNo) return &f;
  return nullptr;
}

}  // namespace testsupport
