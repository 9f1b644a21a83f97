// scripts/run's help: its own usage, and nothing set up, built or started.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "support/spin.h"

namespace {

// A copy of scripts/run in a folder of stand-ins that note in `started` that
// they ran: the setup script, cmake (first on the PATH), the server and the
// lobby.
class RunScript : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_root.isValid());
    for (const char* folder : {"scripts", "stubs", "build/bin"}) QDir(m_root.path()).mkpath(folder);
    ASSERT_TRUE(QFile::copy(QStringLiteral(TABLECLIENT_SOURCE_DIR "/scripts/run"), Path("scripts/run")));
    for (const char* stub : {"scripts/setup", "stubs/cmake", "build/bin/devserver", "build/bin/lobby"})
      WriteStub(stub);
  }

  QString Path(const char* relative) const { return m_root.filePath(QString::fromLatin1(relative)); }
  QString Started() const {
    QFile file(Path("started"));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
  }

  // Runs the copy with a display set, as scripts/run needs one to go on.
  void Run(const QStringList& arguments) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), QStringLiteral(":99"));
    env.insert(QStringLiteral("PATH"), Path("stubs") + QLatin1Char(':') + env.value(QStringLiteral("PATH")));
    process.setProcessEnvironment(env);
    process.start(QStringLiteral("bash"), QStringList{Path("scripts/run")} + arguments);
    ASSERT_TRUE(process.waitForFinished(testsupport::kSpinLimitMs));
  }

  QProcess process;

 private:
  void WriteStub(const char* relative) {
    QFile file(Path(relative));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QStringLiteral("#!/bin/sh\necho %1 >> '%2'\nexit 1\n")
                   .arg(QString::fromLatin1(relative), Path("started"))
                   .toUtf8());
    file.close();
    file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
  }

  QTemporaryDir m_root;
};

TEST_F(RunScript, HelpPrintsItsOwnUsageAndStartsNothing) {
  const QStringList cases[] = {
      {QStringLiteral("--help")},
      {QStringLiteral("-h")},
      {QStringLiteral("--port"), QStringLiteral("9000"), QStringLiteral("--help")},
  };
  for (const QStringList& arguments : cases) {
    SCOPED_TRACE(arguments.join(QLatin1Char(' ')).toStdString());
    Run(arguments);
    const QString out = QString::fromUtf8(process.readAllStandardOutput());
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    EXPECT_TRUE(Started().isEmpty()) << "started: " << Started().toStdString();
    for (const char* text :
         {"--port N", "TABLECLIENT_PORT", "--items", "--turn-seconds", "--deck FILE",
          "CMAKE_BUILD_PARALLEL_LEVEL", "build/bin/devserver --help", "build/bin/lobby --help"})
      EXPECT_TRUE(out.contains(QString::fromLatin1(text))) << text << " in:\n" << out.toStdString();
  }
}

}  // namespace
