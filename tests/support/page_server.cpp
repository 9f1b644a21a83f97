/*
 * Serves one HTTP request per connection on loopback. Each socket gathers its request head in a
 * property until the blank line arrives, then records the path, writes a whole response and
 * disconnects. Answer takes the body from pages for paths starting with /ok, falls back to an
 * advert page there, and gives a not-found page for every other path.
 */
#include "support/page_server.h"

#include <QTcpSocket>

namespace testsupport {

namespace {

const char kHeadSoFar[] = "headSoFar";

// The path of a request head: "GET <path> HTTP/1.1\r\n...".
QByteArray PathOf(const QByteArray& head) {
  const QList<QByteArray> words = head.left(head.indexOf("\r\n")).split(' ');
  // A first line with fewer than two words gives an empty path, which is then answered 404.
  return words.size() >= 2 ? words[1] : QByteArray();
}

QByteArray Answer(const QByteArray& path, const QHash<QString, QByteArray>& pages) {
  const bool ok = path.startsWith("/ok");
  const QByteArray body = !ok ? "<html><body>not found</body></html>"
                              : pages.value(QString::fromLatin1(path), "<html><body>advert</body></html>");
  return (ok ? "HTTP/1.1 200 OK\r\n" : "HTTP/1.1 404 Not Found\r\n") +
         QByteArray("Content-Type: text/html\r\nConnection: close\r\nContent-Length: ") +
         QByteArray::number(body.size()) + "\r\n\r\n" + body;
}

}  // namespace

PageServer::PageServer() {
  QObject::connect(&m_server, &QTcpServer::newConnection, [this] {
    while (QTcpSocket* socket = m_server.nextPendingConnection()) {
      QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
      QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
        // The head may come in pieces; answer once it is whole.
        const QByteArray head = socket->property(kHeadSoFar).toByteArray() + socket->readAll();
        socket->setProperty(kHeadSoFar, head);
        if (!head.contains("\r\n\r\n")) return;
        const QByteArray path = PathOf(head);
        requests << QString::fromLatin1(path);
        socket->write(Answer(path, pages));
        socket->disconnectFromHost();
      });
    }
  });
}

bool PageServer::Listen() { return m_server.listen(QHostAddress::LocalHost); }

QString PageServer::Url(const QString& path) const {
  return QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(path);
}

}  // namespace testsupport
