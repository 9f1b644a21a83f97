/*
 * Plays the server side of a SOCKS5 handshake on a loopback port, one Session per accepted client:
 * the greeting must offer user name and password, the login is checked against the values given to
 * the constructor, then an IPv4 CONNECT opens a QTcpSocket to the target and bytes are relayed
 * both ways. Each readyRead appends to the session's buffer and moves through as many stages as
 * the buffered bytes complete. The public counters and connectRequests record what clients asked
 * for.
 */
#include "support/socks5_stand_in.h"

#include <QHostAddress>
#include <QTcpSocket>
#include <memory>

namespace testsupport {

namespace {

constexpr char kVersion = 5;
constexpr char kMethodUserPassword = 2;
constexpr char kNoMethod = static_cast<char>(0xFF);
// Version, command, reserved, address type, four IPv4 address bytes and two port bytes; other
// address types are not parsed.
constexpr int kConnectRequestLength = 10;  // IPv4 only

// One client's handshake: the bytes it sent so far and where it stands.
struct Session {
  enum Stage { Greeting, Auth, Connect, Relay } stage = Greeting;
  QByteArray in;
  QTcpSocket* target = nullptr;
};

}  // namespace

Socks5StandIn::Socks5StandIn(const QString& user, const QString& password)
    : m_user(user.toLatin1()), m_password(password.toLatin1()) {
  // Drains every pending connection, since one newConnection signal can stand for several.
  QObject::connect(&m_server, &QTcpServer::newConnection, [this] {
    while (QTcpSocket* client = m_server.nextPendingConnection()) Serve(client);
  });
}

bool Socks5StandIn::Listen() { return m_server.listen(QHostAddress::LocalHost, 0); }

void Socks5StandIn::Serve(QTcpSocket* client) {
  ++connections;
  // Shared by the lambdas below, so the session lives as long as the client's connections to them.
  auto session = std::make_shared<Session>();
  QObject::connect(client, &QTcpSocket::disconnected, client, [client, session] {
    if (session->target) session->target->disconnectFromHost();
    client->deleteLater();
  });
  QObject::connect(client, &QTcpSocket::readyRead, client, [this, client, session] {
    Session& s = *session;
    if (s.stage == Session::Relay) return void(s.target->write(client->readAll()));
    s.in += client->readAll();
    // A greeting is version, method count N, then N method bytes; for example 05 01 02 is complete
    // at 3 bytes (2 + 1).
    if (s.stage == Session::Greeting && s.in.size() >= 2 && s.in.size() >= 2 + s.in[1]) {
      const bool offered = s.in.mid(2, s.in[1]).contains(kMethodUserPassword);
      client->write(QByteArray(1, kVersion) + QByteArray(1, offered ? kMethodUserPassword : kNoMethod));
      // Only user name and password is accepted; any other offer gets 0xFF and is dropped.
      if (!offered) return client->disconnectFromHost();
      s.in.remove(0, 2 + s.in[1]);
      s.stage = Session::Auth;
    }
    // Login is version, user length, user, password length, password; user "ab" and password "c"
    // need 3 + 2 + 1 = 6 bytes.
    if (s.stage == Session::Auth && s.in.size() >= 2) {
      const int userLength = static_cast<uint8_t>(s.in[1]);
      if (s.in.size() < 3 + userLength) return;
      const int passwordLength = static_cast<uint8_t>(s.in[2 + userLength]);
      if (s.in.size() < 3 + userLength + passwordLength) return;
      const bool ok =
          s.in.mid(2, userLength) == m_user && s.in.mid(3 + userLength, passwordLength) == m_password;
      client->write(QByteArray(1, '\x01') + QByteArray(1, ok ? '\x00' : '\x01'));
      if (!ok) {
        ++refusedLogins;
        return client->disconnectFromHost();
      }
      s.in.remove(0, 3 + userLength + passwordLength);
      s.stage = Session::Connect;
    }
    // The stages fall through, so a greeting, login and request arriving in one read are all
    // handled at once.
    if (s.stage == Session::Connect && s.in.size() >= kConnectRequestLength) {
      const QByteArray request = s.in.left(kConnectRequestLength);
      connectRequests.push_back(request);
      s.in.remove(0, kConnectRequestLength);
      // Address and port are big-endian in the request.
      const quint32 ip = (quint32(uint8_t(request[4])) << 24) | (quint32(uint8_t(request[5])) << 16) |
                         (quint32(uint8_t(request[6])) << 8) | quint32(uint8_t(request[7]));
      const quint16 port = static_cast<quint16>((uint8_t(request[8]) << 8) | uint8_t(request[9]));
      // Parented to the client, so it is deleted along with the client.
      s.target = new QTcpSocket(client);
      QObject::connect(s.target, &QTcpSocket::connected, client, [client, session] {
        // The bound address of a real proxy: IPv4 127.0.0.1, port 0.
        client->write(QByteArray::fromRawData("\x05\x00\x00\x01\x7f\x00\x00\x01\x00\x00", 10));
        session->stage = Session::Relay;
        // Bytes that came after the request, before the target connected, are sent on now.
        if (!session->in.isEmpty()) session->target->write(session->in);
      });
      QObject::connect(s.target, &QTcpSocket::readyRead, client,
                       [client, session] { client->write(session->target->readAll()); });
      QObject::connect(s.target, &QTcpSocket::disconnected, client,
                       [client] { client->disconnectFromHost(); });
      s.target->connectToHost(QHostAddress(ip), port);
    }
  });
}

}  // namespace testsupport
