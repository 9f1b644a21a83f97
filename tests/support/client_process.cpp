/*
 * Sets up a private copy of the client for an end-to-end test inside a temporary folder. The
 * constructor makes the runtime folder and fills bin with the client and the web pane library,
 * each hard-linked or copied, and with copies of the INI files. It also links common to the
 * build's. Start launches that copy headless with the lobby command line in the environment, and
 * Output collects the merged stdout and stderr. The destructor kills a client still running and
 * prints its output when the test has failed.
 */
#include "support/client_process.h"

#include <gtest/gtest.h>
#include <unistd.h>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <iostream>

#include "platform/runtime_folder.h"
#include "support/spin.h"

namespace testsupport {

QString BuildFolder() {
  const QString dir = qEnvironmentVariable("TABLECLIENT_BUILD_DIR");
  // An unset or empty variable falls back to the relative folder "build".
  return dir.isEmpty() ? QStringLiteral("build") : dir;
}

namespace {
// A hard link keeps the program folder of the copy the copy's own; copy when
// linking is not possible.
void LinkOrCopy(const QString& from, const QString& to) {
  // When the hard link fails, the file is copied instead.
  if (::link(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) != 0)
    QFile::copy(from, to);
}
}  // namespace

ClientProcess::ClientProcess(const QString& programFolder) {
  QDir root(m_root.path());
  // The client takes its runtime folder by the rule everyone goes by.
  const QString problem = platform::MakePrivateFolder(RuntimeFolder());
  // The problem is recorded as a test failure, but the setup carries on.
  if (!problem.isEmpty()) ADD_FAILURE() << problem.toStdString();
  root.mkpath(QStringLiteral("bin"));
  const QString bin = programFolder.isEmpty() ? BuildFolder() + QStringLiteral("/bin") : programFolder;
  for (const char* file : {"tableclient", "libtcwebpane.so"}) {
    const QString from = bin + QLatin1Char('/') + QLatin1String(file);
    // Files missing from the source folder are skipped without a failure.
    if (QFile::exists(from)) LinkOrCopy(from, ProgramFolder() + QLatin1Char('/') + QLatin1String(file));
  }
  for (const QString& ini : QDir(bin).entryList({QStringLiteral("*.ini")}, QDir::Files))
    QFile::copy(bin + QLatin1Char('/') + ini, ProgramFolder() + QLatin1Char('/') + ini);
  // common is a symbolic link to the build folder's, so the sound folders are shared rather than
  // copied.
  QFile::link(BuildFolder() + QStringLiteral("/common"), m_root.path() + QStringLiteral("/common"));
  // Merged channels keep stdout and stderr in one stream, in the order written.
  m_process.setProcessChannelMode(QProcess::MergedChannels);
}

ClientProcess::~ClientProcess() {
  if (Running()) {
    m_process.kill();
    // Waits up to 5 s for the killed client to end.
    m_process.waitForFinished(5000);
  }
  if (::testing::Test::HasFailure())
    std::cerr << "The client's output:\n" << Output().toStdString() << std::endl;
}

bool ClientProcess::InstallItemPlugin() {
  QDir(ProgramFolder()).mkpath(QStringLiteral("plugin"));
  return QFile::copy(BuildFolder() + QStringLiteral("/tools/itemplugin/libitemclient.so"),
                     ProgramFolder() + QStringLiteral("/plugin/libitemclient.so"));
}

void ClientProcess::Start(const QString& commandLine, const QProcessEnvironment& extra) {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  // extra goes in after QT_QPA_PLATFORM, so it can replace that. The command line and
  // XDG_RUNTIME_DIR are set after extra, so extra cannot override them.
  env.insert(extra);
  env.insert(QStringLiteral("TABLECLIENT_COMMAND_LINE"), commandLine);
  env.insert(QStringLiteral("XDG_RUNTIME_DIR"), RuntimeFolder());
  m_process.setProcessEnvironment(env);
  m_process.setWorkingDirectory(m_root.path());
  m_process.start(ProgramFolder() + QStringLiteral("/tableclient"), {});
  // Waits up to 10 s for the start.
  m_process.waitForStarted(10000);
}

bool ClientProcess::WaitForExit() {
  return SpinUntil([this] { return !Running(); });
}

QString ClientProcess::Output() {
  // readAll consumes what it returns, so output is kept in m_output and each call returns
  // everything written so far.
  m_output.append(m_process.readAll());
  return QString::fromUtf8(m_output);
}

}  // namespace testsupport
