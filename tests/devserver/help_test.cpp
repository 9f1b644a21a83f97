// The development server's help as a user runs it: every option that has a
// default names it.
#include <gtest/gtest.h>

#include <QProcess>

#include "support/client_process.h"
#include "support/spin.h"

using testsupport::BuildFolder;

namespace {

// The help's options, each with its description on one line; the parser
// wraps long descriptions onto indented lines of their own.
QMap<QString, QString> OptionsOfHelp(const QString& help) {
  QMap<QString, QString> options;
  QString current;
  for (const QString& line : help.split(QLatin1Char('\n'))) {
    const QString text = line.trimmed();
    if (text.startsWith(QLatin1Char('-'))) {
      current = text.section(QLatin1Char(' '), 0, 0);
      options[current] = text.section(QLatin1Char(' '), 1);
    } else if (!current.isEmpty() && line.startsWith(QLatin1Char(' '))) {
      options[current] += QLatin1Char(' ') + text;
    } else {
      current.clear();
    }
  }
  for (QString& description : options) description = description.simplified();
  return options;
}

TEST(DevServerHelp, NamesEachOptionsDefault) {
  QProcess server;
  server.start(BuildFolder() + QStringLiteral("/bin/devserver"), {QStringLiteral("--help")});
  ASSERT_TRUE(server.waitForFinished(testsupport::kSpinLimitMs));
  EXPECT_EQ(server.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(server.exitCode(), 0);
  const QString help = QString::fromUtf8(server.readAllStandardOutput());
  const QMap<QString, QString> options = OptionsOfHelp(help);

  // The defaults the README gives.
  const struct {
    const char* option;
    const char* names;
  } cases[] = {
      {"--port", "(default 8000)"},     {"--hands", "0 without end (default 0)"},
      {"--pause", "(default 800)"},     {"--turn-seconds", "(default 20)"},
      {"--seed", "a new one each run"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.option);
    const auto option = options.find(QString::fromLatin1(c.option));
    ASSERT_NE(option, options.end()) << help.toStdString();
    EXPECT_TRUE(option->contains(QString::fromLatin1(c.names))) << option->toStdString();
  }
}

}  // namespace
