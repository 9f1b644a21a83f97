// The client as a process: started with a lobby command line against the fake
// game server and the fake lobby, it logs in, leaves on the lobby's order and
// logs in again on the lobby's connect order.
#include <gtest/gtest.h>

#include "services/lobby_window.h"
#include "shared/messages.h"
#include "support/client_process.h"
#include "support/fake_game_server.h"
#include "support/fake_lobby.h"
#include "support/spin.h"

using namespace testsupport;
using namespace shared;
using namespace services;

namespace {

class LoginEndToEnd : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(server.Listen());
    ASSERT_TRUE(lobby.Listen());
    server.OnFrame = [this](const MessageFrame& f) {
      if (f.MsgNo() == MsgLogin) {
        server.Send(BuildLoginReply({.result = wire::login_reply::kAccepted, .turnReset = 20}));
      }
    };
  }
  QString CommandLine() const {
    return QStringLiteral("zhang$s3cret$127.0.0.1$%1$一号房间$0$").arg(server.Port());
  }
  // Runs the client until it has logged in, with no sound server to be
  // found, then ends it; all it wrote.
  QString RunWithoutSoundServer(QProcessEnvironment env) {
    // Whatever this machine runs, no sound server answers: libpulse tries the
    // server this names and no other, and nothing listens there.
    env.insert(QStringLiteral("PULSE_SERVER"),
               QStringLiteral("unix:") + client.RuntimeFolder() + QStringLiteral("/no-sound-server"));
    client.Start(CommandLine(), env);
    // Logged in: well past the start-up, which opens the sound device.
    if (!SpinUntil([&] { return Count(LobbyTableConnected) >= 2; })) ADD_FAILURE() << "not logged in";
    client.Process().kill();
    if (!client.WaitForExit()) ADD_FAILURE() << "still running";
    return client.Output();
  }
  int Count(uint32_t message) const {
    int n = 0;
    for (uint32_t m : lobby.Messages()) n += m == message;
    return n;
  }

  FakeGameServer server;
  ClientProcess client;
  FakeLobby lobby{client.RuntimeFolder()};
};

}  // namespace

TEST_F(LoginEndToEnd, LogsInLeavesOnTheLobbysOrderAndLogsInAgain) {
  client.Start(CommandLine());

  ASSERT_TRUE(SpinUntil([&] { return server.FirstFrame(MsgLogin) != nullptr; }));
  // The whole frame: the dialect code is the default's, 10.
  const MessageFrame wantLogin = BuildLogin({.account = "zhang", .loginKey = "s3cret", .dialectCode = 10});
  EXPECT_EQ(*server.FirstFrame(MsgLogin), wantLogin);

  // Not connected while connecting, then connected when the login goes out
  // and again when the server accepts it; the start-up restored the lobby
  // window before.
  ASSERT_TRUE(SpinUntil([&] { return Count(LobbyTableConnected) >= 2; }));
  const std::vector<uint32_t> seen = lobby.Messages();
  const auto firstConnected = std::find(seen.begin(), seen.end(), LobbyTableConnected);
  EXPECT_NE(std::find(seen.begin(), firstConnected, LobbyTableNotConnected), firstConnected);
  EXPECT_TRUE(lobby.Received(platform::WM_SYSCOMMAND));
  EXPECT_TRUE(client.Running());

  // The lobby orders the table to leave: the leave frame, then the reply.
  lobby.Send(LobbyLeaveOrder);
  ASSERT_TRUE(SpinUntil([&] { return Count(LobbyReplyLeft) == 1; }));
  const MessageFrame* leave = server.FirstFrame(MsgReady);
  ASSERT_NE(leave, nullptr);
  EXPECT_EQ(*leave, BuildLeave(0));  // no seat was given

  // And sends it to the next table with the kept login frame.
  lobby.Send(LobbyConnectNow);
  ASSERT_TRUE(
      SpinUntil([&] { return server.connections == 2 && server.received.back().MsgNo() == MsgLogin; }));
  EXPECT_EQ(server.received.back(), wantLogin);
  EXPECT_TRUE(client.Running());
}

TEST_F(LoginEndToEnd, WithoutTheLobbyTheClientEnds) {
  FakeLobby other(client.RuntimeFolder(), QStringLiteral("另一个大厅"));  // not the title it looks for
  lobby.server.DropClient();
  client.Start(
      QStringLiteral("zhang$s3cret$127.0.0.1$%1$room$0$$0$$$1$不存在的大厅$cap$").arg(server.Port()));
  ASSERT_TRUE(client.WaitForExit());
  EXPECT_EQ(client.ExitCode(), 1);  // a failure, told apart from a leave
}

// Without a sound server the client plays nothing and says nothing about it:
// Qt's sound layer's warning stays out of what the user sees, and is a debug
// line of the client's platform category for whoever turns that on.
TEST_F(LoginEndToEnd, SaysNothingOfAMissingSoundServer) {
  const QString output = RunWithoutSoundServer({});
  EXPECT_FALSE(output.contains(QStringLiteral("PulseAudio"))) << output.toStdString();
}

TEST_F(LoginEndToEnd, AMissingSoundServerIsADebugLineOfThePlatform) {
  QProcessEnvironment logging;
  logging.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("tableclient.platform.debug=true"));
  logging.insert(QStringLiteral("QT_MESSAGE_PATTERN"), QStringLiteral("%{type} %{category}: %{message}"));
  const QString output = RunWithoutSoundServer(logging);
  EXPECT_TRUE(output.contains(QStringLiteral(
      "debug tableclient.platform: no sound server: PulseAudioService: pa_context_connect() failed")))
      << output.toStdString();
  for (const QString& line : output.split(QLatin1Char('\n'))) {
    if (!line.contains(QStringLiteral("PulseAudio"))) continue;
    EXPECT_TRUE(line.startsWith(QStringLiteral("debug tableclient.platform: "))) << line.toStdString();
  }
}
