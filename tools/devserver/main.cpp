// devserver: a local game server for development, the run command and the
// end-to-end tests: one table, the client and three computer seats.
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <random>

#include "dev_server.h"

namespace {
// The port used when --port is not given.
constexpr int kDefaultPort = 8000;
}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QCommandLineParser parser;
  parser.setApplicationDescription(
      "A local game server for the table client: one table with three computer seats.");
  parser.addHelpOption();
  // The defaults shown are the ones used: the table's own, and the port here.
  const devserver::TableOptions defaults;
  // Fills %1 in a help text with the default, so the help shows the same values the options fall
  // back to.
  const auto withDefault = [](const char* help, int value) { return QString::fromUtf8(help).arg(value); };
  QCommandLineOption port("port", withDefault("TCP port on 127.0.0.1 (default %1).", kDefaultPort), "port",
                          QString::number(kDefaultPort));
  QCommandLineOption hands(
      "hands",
      withDefault("Hands to play, then the computer seats leave; 0 without end (default %1).",
                  defaults.hands),
      "n", QString::number(defaults.hands));
  QCommandLineOption pause(
      "pause",
      withDefault("Pause before each move of a computer seat [ms]; 0 for tests (default %1).",
                  defaults.pauseMs),
      "ms", QString::number(defaults.pauseMs));
  QCommandLineOption seed("seed", "Seed of the shuffle (default: a new one each run, printed at the start).",
                          "n");
  QCommandLineOption turnSeconds(
      "turn-seconds",
      withDefault(
          "Seconds on the client's clock for each turn to play (default %1), sent in the login reply "
          "and in every play relay (the client takes a value below 2 as 12). The bid clock (10 s) and "
          "the ready countdown are the client's own.",
          defaults.turnSeconds),
      "s", QString::number(defaults.turnSeconds));
  QCommandLineOption deck(
      "deck", "A scripted deal for the next hand (repeat for later hands); see the README.", "file");
  QCommandLineOption items(
      "items", "Send the development item plug-in's messages 44 to 46 before each hand's results.");
  parser.addOptions({port, hands, pause, seed, turnSeconds, deck, items});
  parser.process(app);

  QTextStream err(stderr);
  // Reads an option as an unsigned number no larger than max; on a bad or too large value it
  // prints the option's first name, leaves out untouched and returns false, and the caller then
  // exits with code 2.
  const auto number = [&](const QCommandLineOption& option, uint32_t max, uint32_t& out) {
    bool ok = false;
    const uint32_t value = parser.value(option).toUInt(&ok);
    if (!ok || value > max) {
      err << "devserver: --" << option.names().first() << " takes a number up to " << max << Qt::endl;
      return false;
    }
    out = value;
    return true;
  };
  uint32_t portNo = 0, handCount = 0, pauseMs = 0, seconds = 0;
  devserver::TableOptions options;
  // The checks stop at the first bad option, so only one error is printed per run; the upper
  // bounds keep the later casts to int and uint8_t lossless.
  if (!number(port, 65535, portNo) || !number(hands, 1000000, handCount) || !number(pause, 60000, pauseMs) ||
      !number(turnSeconds, 255, seconds))
    return 2;
  options.hands = static_cast<int>(handCount);
  options.pauseMs = static_cast<int>(pauseMs);
  options.turnSeconds = static_cast<uint8_t>(seconds);
  options.items = parser.isSet(items);
  // An explicit seed makes the shuffles repeatable; without --seed a fresh seed is drawn, and the
  // start line prints it so the run can be replayed.
  if (parser.isSet(seed)) {
    if (!number(seed, UINT32_MAX, options.seed)) return 2;
  } else {
    options.seed = std::random_device{}();
  }
  // Each --deck file becomes one scripted deal in command-line order: the first file serves hand
  // 1, the second hand 2, and hands past the last file are shuffled.
  for (const QString& path : parser.values(deck)) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
      err << "devserver: cannot read " << path << Qt::endl;
      return 2;
    }
    std::string error;
    // A file that cannot be read or parsed ends the run with code 2 before any port is opened.
    const auto deal = devserver::ParseScriptedDeal(file.readAll().toStdString(), error);
    if (!deal) {
      err << "devserver: " << path << ": " << QString::fromStdString(error) << Qt::endl;
      return 2;
    }
    options.scriptedDeals.push_back(*deal);
  }

  QTextStream log(stdout);
  DevServer server(log, options);
  // Code 1 marks a listen failure, apart from the code 2 of bad options.
  if (!server.Listen(static_cast<quint16>(portNo))) {
    err << "devserver: cannot listen on port " << portNo << Qt::endl;
    return 1;
  }
  log << "devserver listening on 127.0.0.1:" << server.Port() << ", seed " << options.seed << Qt::endl;
  // From here on the server's work runs inside the Qt event loop.
  return app.exec();
}
