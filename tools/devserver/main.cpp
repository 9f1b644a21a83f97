// devserver [--port N]: a local game server for development (default port 8000).
#include <QCommandLineParser>
#include <QCoreApplication>

#include "dev_server.h"

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QCommandLineParser parser;
  parser.setApplicationDescription("A local game server for the table client.");
  parser.addHelpOption();
  QCommandLineOption port("port", "TCP port on 127.0.0.1.", "port", "8000");
  parser.addOption(port);
  parser.process(app);

  QTextStream log(stdout);
  DevServer server(log);
  if (!server.Listen(static_cast<quint16>(parser.value(port).toUInt()))) {
    QTextStream(stderr) << "devserver: cannot listen on port " << parser.value(port) << Qt::endl;
    return 1;
  }
  log << "devserver listening on 127.0.0.1:" << server.Port() << Qt::endl;
  return app.exec();
}
