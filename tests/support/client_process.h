#pragma once
// Runs build/bin/tableclient as a process for end-to-end tests, with its own
// runtime folder (the lobby link and the single-instance lock live there) and
// its own copy of the program folder (the client, the web pane library and
// the INI files; INI files written by the run stay in the test's temporary
// folder). The sound folders are shared read-only.
#include <QProcess>
#include <QTemporaryDir>

namespace testsupport {

// The build folder (from TABLECLIENT_BUILD_DIR, set by the test runner).
QString BuildFolder();

class ClientProcess {
 public:
  // programFolder: the folder to copy; empty for this build's (build/bin).
  explicit ClientProcess(const QString& programFolder = QString());
  ~ClientProcess();

  QString RuntimeFolder() const { return m_root.path() + QStringLiteral("/runtime"); }
  QString ProgramFolder() const { return m_root.path() + QStringLiteral("/bin"); }

  // Puts the development item plug-in (tools/itemplugin, built by the test
  // build) into the copy's program folder; false when it is not there.
  bool InstallItemPlugin();

  // Starts the client with the lobby's command line handed over as the lobby
  // hands it (in the environment), headless, with extra variables added
  // (QT_QPA_PLATFORM among them chooses another platform).
  void Start(const QString& commandLine, const QProcessEnvironment& extra = {});
  // Runs events until the client has ended (testsupport::SpinUntil's limit).
  bool WaitForExit();
  bool Running() const { return m_process.state() != QProcess::NotRunning; }
  int ExitCode() const { return m_process.exitCode(); }
  QString Output();  // what the client wrote to stdout and stderr so far
  // The destructor prints Output() when the test has failed.

  QProcess& Process() { return m_process; }

 private:
  QTemporaryDir m_root;
  QProcess m_process;
  QByteArray m_output;
};

}  // namespace testsupport
