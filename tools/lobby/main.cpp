// lobby: a lobby stand-in. Opens a window titled as the lobby, serves the
// lobby link and starts the table client with a command line built from the
// options below.
#include <QApplication>
#include <QCommandLineParser>
#include <QDir>

#include "close_on_terminate.h"
#include "lobby_window.h"

int main(int argc, char** argv) {
  QCommandLineParser parser;
  parser.setApplicationDescription(
      "A lobby stand-in for the table client. Closing its window (or SIGTERM) closes the lobby link and "
      "waits for the client to end on its own before the stand-in ends.");
  const QCommandLineOption help = parser.addHelpOption();
  const struct {
    const char* name;
    const char* help;
    const char* fallback;
  } options[] = {
      {"title", "The lobby window's title.", "蔚可山庄"},
      {"client", "The table client to start.", ""},
      {"account", "Command-line field 1: account.", "player1"},
      {"key", "Field 2: login key.", "devkey"},
      {"server", "Field 3: game server host.", "127.0.0.1"},
      {"port", "Field 4: game server port.", "8000"},
      {"room", "Field 5: room caption.", "开发房间"},
      {"mode", "Field 6: 0 direct, 5 SOCKS5.", "0"},
      {"proxy-host", "Field 7.", ""},
      {"proxy-port", "Field 8.", "0"},
      {"proxy-user", "Field 9.", ""},
      {"proxy-password", "Field 10.", ""},
      {"hosted", "Field 11: 1 for hosted mode.", "0"},
      {"hosted-title", "Field 12: lobby title in hosted mode.", ""},
      {"caption", "Field 13: window caption in hosted mode.", ""},
  };
  for (const auto& o : options)
    parser.addOption(QCommandLineOption(QString::fromUtf8(o.name), QString::fromUtf8(o.help),
                                        QStringLiteral("value"), QString::fromUtf8(o.fallback)));
  QCommandLineOption noStart("no-start", "Do not start the client at once.");
  parser.addOption(noStart);

  // The help needs no display: it is printed before the application, which
  // connects to one, exists. Anything the parser does not know yet may be
  // one of Qt's own options, which the application takes out below;
  // --help-all, which lists those too, needs the application.
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  if (parser.parse(arguments) && parser.isSet(help)) {
    // Without an application the parser does not know the program's name
    // for the usage line.
    QTextStream(stdout) << "Usage: " << arguments.first() << " [options]\n"
                        << parser.helpText().section(QLatin1Char('\n'), 1);
    return 0;
  }

  QApplication app(argc, argv);
  // The window ends the program itself: once closed, it waits for the client.
  app.setQuitOnLastWindowClosed(false);
  parser.process(app);

  QStringList fields;
  for (const char* name : {"account", "key", "server", "port", "room", "mode", "proxy-host", "proxy-port",
                           "proxy-user", "proxy-password", "hosted", "hosted-title", "caption"})
    fields << parser.value(QString::fromLatin1(name));
  fields << QStringLiteral("0") << QStringLiteral("0");
  const QString commandLine = fields.join(QLatin1Char('$')) + QLatin1Char('$');

  QString client = parser.value(QStringLiteral("client"));
  if (client.isEmpty()) client = QCoreApplication::applicationDirPath() + QStringLiteral("/tableclient");

  QTextStream log(stdout);
  LobbyWindow window(parser.value(QStringLiteral("title")), QDir(client).absolutePath(), commandLine, log);
  if (!window.Listen()) {
    QTextStream(stderr) << "lobby: cannot serve the lobby link" << Qt::endl;
    return 1;
  }
  CloseOnTerminate(window);
  window.show();
  if (!parser.isSet(noStart)) window.StartClient();
  return app.exec();
}
