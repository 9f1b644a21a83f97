// The floor of the start-up benchmark: the least a Qt Widgets program does to
// reach the point the client's start-up is measured to: it opens one window,
// connects to the server and sends one 272-byte frame, then stays until the
// server closes the connection.
//
//   startup_floor PORT
#include <QApplication>
#include <QTcpSocket>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  bool ok = false;
  const quint16 port = argc == 2 ? QByteArray(argv[1]).toUShort(&ok) : 0;
  if (!ok) return 2;
  QWidget window;
  window.resize(1024, 768);
  window.show();
  QTcpSocket socket;
  QObject::connect(&socket, &QTcpSocket::connected, [&socket] {
    QByteArray frame(272, '\0');
    frame[3] = 18;  // a login frame's number; the rest stays zero
    socket.write(frame);
  });
  QObject::connect(&socket, &QTcpSocket::disconnected, &app, &QApplication::quit);
  QObject::connect(&socket, &QTcpSocket::errorOccurred, &app, [&app] { app.exit(1); });
  socket.connectToHost(QStringLiteral("127.0.0.1"), port);
  return app.exec();
}
