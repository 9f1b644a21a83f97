// The lobby stand-in as a process: it starts the client, and closing its
// window ends the lobby as a lobby goes away, leaving the client to end on
// its own instead of ending it with the stand-in's process.
#include <gtest/gtest.h>
#include <signal.h>

#include <QProcess>
#include <cerrno>
#include <iostream>

#include "shared/messages.h"
#include "support/client_process.h"
#include "support/fake_game_server.h"
#include "support/process_tree.h"
#include "support/spin.h"

using namespace testsupport;
using namespace shared;

namespace {

bool ProcessGone(qint64 pid) { return ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH; }

class LobbyStandIn : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(server.Listen());
    server.OnFrame = [this](const MessageFrame& f) {
      if (f.MsgNo() == MsgLogin)
        server.Send(BuildLoginReply({.result = wire::login_reply::kAccepted, .turnReset = 20}));
    };
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), folders.RuntimeFolder());
    // The client says in its log when it looks the lobby up and finds none.
    env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("tableclient.platform=true"));
    lobby.setProcessEnvironment(env);
    lobby.setProcessChannelMode(QProcess::MergedChannels);  // the client's output comes through the lobby's
    lobby.start(BuildFolder() + QStringLiteral("/bin/lobby"),
                {QStringLiteral("--client"), folders.ProgramFolder() + QStringLiteral("/tableclient"),
                 QStringLiteral("--port"), QString::number(server.Port())});
    ASSERT_TRUE(lobby.waitForStarted(10000));

    // Logged in: the login reply's connected message follows the pump's.
    ASSERT_TRUE(
        SpinUntil([&] { return Output().count(QStringLiteral("LobbyTableConnected (0x303)")) >= 2; }));
    const std::vector<qint64> tree = ProcessTree(lobby.processId());
    ASSERT_GE(tree.size(), 2u);
    clientPid = tree[1];
  }
  void TearDown() override {
    if (HasFailure()) std::cerr << "The lobby's output:\n" << Output().toStdString() << '\n';
    if (lobby.state() != QProcess::NotRunning) {
      lobby.kill();
      lobby.waitForFinished(5000);
    }
    if (clientPid > 0 && !ProcessGone(clientPid)) ::kill(static_cast<pid_t>(clientPid), SIGKILL);
  }

  // Closed from outside, the window goes the way of its close button.
  void CloseTheLobbyWindow() {
    lobby.terminate();
    ASSERT_TRUE(SpinUntil([&] {
      return Output().contains(QStringLiteral("lobby: the lobby window closed")) ||
             lobby.state() == QProcess::NotRunning;
    }));
  }
  bool LobbyEnded(int limitMs = kSpinLimitMs) {
    return SpinUntil([&] { return lobby.state() == QProcess::NotRunning; }, limitMs);
  }
  QString Output() {
    m_output.append(lobby.readAll());
    return QString::fromUtf8(m_output);
  }

  FakeGameServer server;
  ClientProcess folders;  // the program folder's copy and the runtime folder; the lobby starts the client
  QProcess lobby;
  qint64 clientPid = 0;

 private:
  QByteArray m_output;
};

}  // namespace

// The help, which the README points to, needs no display: without one, and
// on the platform that would need it, it is printed all the same.
TEST(LobbyStandInHelp, IsPrintedWithoutADisplay) {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.remove(QStringLiteral("DISPLAY"));
  env.remove(QStringLiteral("WAYLAND_DISPLAY"));
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
  QProcess lobby;
  lobby.setProcessEnvironment(env);
  lobby.start(BuildFolder() + QStringLiteral("/bin/lobby"), {QStringLiteral("--help")});
  ASSERT_TRUE(lobby.waitForFinished(kSpinLimitMs));
  const QString out = QString::fromUtf8(lobby.readAllStandardOutput());
  const QString err = QString::fromUtf8(lobby.readAllStandardError());
  EXPECT_EQ(lobby.exitStatus(), QProcess::NormalExit) << err.toStdString();
  EXPECT_EQ(lobby.exitCode(), 0) << err.toStdString();
  for (const char* option : {"--client", "--account", "--port", "--no-start"})
    EXPECT_TRUE(out.contains(QString::fromLatin1(option))) << option << " in:\n" << out.toStdString();
}

TEST_F(LobbyStandIn, ClosingTheWindowLetsTheClientEndOnItsOwn) {
  CloseTheLobbyWindow();
  EXPECT_FALSE(ProcessGone(clientPid));  // the lobby's going leaves the client running
  // As scripts/run ends the game server once the lobby window closes.
  server.Close();

  ASSERT_TRUE(LobbyEnded());
  EXPECT_EQ(lobby.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(lobby.exitCode(), 0);
  // The client found neither its server nor its lobby and ended with its
  // failure status, as it does without a lobby; the lobby waited for it.
  EXPECT_TRUE(Output().contains(QStringLiteral("lobby link: no the lobby"))) << "the client's own look-up";
  EXPECT_TRUE(Output().contains(QStringLiteral("lobby: the table client ended (exit code 1)")));
  EXPECT_FALSE(Output().contains(QStringLiteral("Destroyed while process")));
  EXPECT_TRUE(ProcessGone(clientPid));
}

// A client whose server stays and that does not look the lobby up meanwhile
// would outlive the lobby for ever: past its wait the lobby ends it, says so,
// and still ends normally.
TEST_F(LobbyStandIn, AClientThatDoesNotEndIsEndedAfterTheWait) {
  CloseTheLobbyWindow();
  ASSERT_TRUE(LobbyEnded(2 * kSpinLimitMs));  // the lobby's wait is well below this
  EXPECT_EQ(lobby.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(lobby.exitCode(), 0);
  EXPECT_TRUE(Output().contains(QStringLiteral("has not ended within")));
  EXPECT_TRUE(Output().contains(QStringLiteral("lobby: the table client was ended by signal 15")));
  EXPECT_FALSE(Output().contains(QStringLiteral("Destroyed while process")));
  EXPECT_TRUE(ProcessGone(clientPid));
}
