/*
 * Serves the lobby end of the link: Listen binds the title's socket path, Accept takes each new
 * connection as the current client, and Read turns that client's bytes into records, hands each to
 * Received and answers system commands with lParam 1.
 */
#include "platform/lobby_server.h"

#include <QFile>

namespace platform {

LobbyServer::LobbyServer(const QString& title, const QString& folder) : m_title(title), m_folder(folder) {
  QObject::connect(&m_server, &QLocalServer::newConnection, [this] { Accept(); });
}

LobbyServer::~LobbyServer() {
  // This is QObject::disconnect, cutting the client's signal connections so its readyRead lambda,
  // which captures this, cannot run once the server is gone.
  if (m_client) m_client->disconnect();
  m_server.close();
}

bool LobbyServer::Listen() {
  const QString path = LobbySocketPath(m_title, m_folder);
  // Clears a socket file left by an earlier run, which would otherwise make listen fail.
  QLocalServer::removeServer(path);
  m_server.setSocketOptions(QLocalServer::UserAccessOption);
  return m_server.listen(path);
}

bool LobbyServer::ClientConnected() const {
  return m_client && m_client->state() == QLocalSocket::ConnectedState;
}

bool LobbyServer::Send(const LobbyRecord& record) {
  if (!ClientConnected()) return false;
  m_client->write(EncodeLobbyRecord(record));
  m_client->flush();
  return true;
}

void LobbyServer::DropClient() {
  if (m_client) m_client->abort();
}

void LobbyServer::Close() {
  m_server.close();  // removes the socket, so a lookup is refused
  DropClient();
}

void LobbyServer::Accept() {
  while (QLocalSocket* socket = m_server.nextPendingConnection()) {
    // A newer client replaces the older one (the client reconnects when it
    // looks the lobby up again).
    if (m_client) m_client->deleteLater();
    m_client = socket;
    m_buffer.clear();
    // Comparing socket with m_client keeps late data from a replaced connection out of the current
    // client's buffer.
    QObject::connect(socket, &QLocalSocket::readyRead, [this, socket] {
      if (socket == m_client) Read();
    });
    // m_client is a QPointer, so it reads null once a disconnected socket is deleted and
    // ClientConnected then returns false.
    QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    if (ClientArrived) ClientArrived();
  }
}

void LobbyServer::Read() {
  m_buffer.append(m_client->readAll());
  for (const LobbyRecord& r : TakeLobbyRecords(m_buffer)) {
    if (Received) Received(r);
    // The answer goes after Received, so a handler sees the command before the client's wait ends;
    // wParam echoes the command.
    if (r.message == WM_SYSCOMMAND && AnswerSysCommands) Send({WM_SYSCOMMAND, r.wParam, 1});
  }
}

}  // namespace platform
