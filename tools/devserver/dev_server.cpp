#include "dev_server.h"

#include "shared/frame_bytes.h"
#include "shared/messages.h"

using namespace shared;

namespace {

// Seconds the client's countdowns return to, sent in the accepted login reply.
constexpr uint8_t kTurnSeconds = 20;

}  // namespace

DevServer::DevServer(QTextStream& log) : m_log(log) {
  connect(&m_server, &QTcpServer::newConnection, this, &DevServer::Accept);
}

bool DevServer::Listen(quint16 port) { return m_server.listen(QHostAddress::LocalHost, port); }

void DevServer::Accept() {
  while (QTcpSocket* socket = m_server.nextPendingConnection()) {
    const int id = m_nextId++;
    m_clients.emplace(socket, Client{id, {}});
    m_log << "client " << id << " connected" << Qt::endl;
    connect(socket, &QTcpSocket::readyRead, this, [this, socket] { Read(socket); });
    connect(socket, &QTcpSocket::disconnected, this, [this, socket, id] {
      m_log << "client " << id << " left" << Qt::endl;
      m_clients.erase(socket);
      socket->deleteLater();
    });
  }
}

void DevServer::Read(QTcpSocket* socket) {
  auto it = m_clients.find(socket);
  if (it == m_clients.end()) return;
  const QByteArray bytes = socket->readAll();
  it->second.assembler.Feed(reinterpret_cast<const uint8_t*>(bytes.constData()),
                            static_cast<size_t>(bytes.size()),
                            [&](const shared::MessageFrame& f) { Handle(socket, it->second, f); });
}

void DevServer::Handle(QTcpSocket* socket, Client& client, const shared::MessageFrame& frame) {
  m_log << "client " << client.id << ": " << QString::fromStdString(shared::DescribeFrame(frame)) << Qt::endl;
  switch (frame.MsgNo()) {
    case MsgLogin:
      Send(socket, BuildLoginReply({.result = wire::login_reply::kAccepted, .turnReset = kTurnSeconds}));
      break;
    case MsgKeepAlive:
      break;  // the client is still at the table; nothing to answer
    default:
      break;
  }
}

void DevServer::Send(QTcpSocket* socket, const shared::MessageFrame& frame) {
  socket->write(shared::FrameBytes(frame));
  m_log << "to client " << m_clients[socket].id << ": "
        << QString::fromStdString(shared::DescribeFrame(frame)) << Qt::endl;
}
