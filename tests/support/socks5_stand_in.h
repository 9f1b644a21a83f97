#pragma once
// A SOCKS5 proxy for end-to-end tests, on a loopback port: it speaks the
// handshake (no authentication, or user name and password) and relays the
// CONNECTed stream both ways. It records the targets it was asked for.
#include <QByteArray>
#include <QString>
#include <QTcpServer>
#include <vector>

namespace testsupport {

class Socks5StandIn {
 public:
  Socks5StandIn(const QString& user, const QString& password);
  bool Listen();  // on 127.0.0.1, any free port
  quint16 Port() const { return m_server.serverPort(); }

  int connections = 0;
  int refusedLogins = 0;
  std::vector<QByteArray> connectRequests;  // every CONNECT request, whole

 private:
  void Serve(QTcpSocket* client);

  QTcpServer m_server;
  QByteArray m_user;
  QByteArray m_password;
};

}  // namespace testsupport
