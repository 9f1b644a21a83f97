// The client as a process takes the lobby's orders one after the other, also
// when the next one arrives while it still carries out the one before.
#include <gtest/gtest.h>

#include "services/lobby_window.h"
#include "shared/messages.h"
#include "support/client_process.h"
#include "support/fake_game_server.h"
#include "support/fake_lobby.h"
#include "support/spin.h"

using namespace testsupport;
using namespace shared;
using services::LobbyConnectNow;
using services::LobbyLeaveOrder;
using services::LobbyTableConnected;

// The connect order arrives during the leave's wait (the leave frame is
// already out): once the leave is done, the client connects and logs in.
TEST(LobbyOrders, AConnectOrderDuringTheLeavesWaitLeavesTheClientAtTheNextTable) {
  FakeGameServer server;
  ASSERT_TRUE(server.Listen());
  ClientProcess client;
  FakeLobby lobby{client.RuntimeFolder()};
  ASSERT_TRUE(lobby.Listen());
  bool connectSent = false;
  server.OnFrame = [&](const MessageFrame& f) {
    if (f.MsgNo() == MsgLogin) {
      server.Send(BuildLoginReply({.result = wire::login_reply::kAccepted, .turnReset = 20}));
    } else if (f == BuildLeave(0) && !connectSent) {
      connectSent = lobby.Send(LobbyConnectNow);
    }
  };
  client.Start(QStringLiteral("zhang$s3cret$127.0.0.1$%1$一号房间$0$").arg(server.Port()));
  ASSERT_TRUE(SpinUntil(
      [&] { return server.FirstFrame(MsgLogin) != nullptr && lobby.Received(LobbyTableConnected); }));

  lobby.Send(LobbyLeaveOrder);
  ASSERT_TRUE(SpinUntil([&] {
    return connectSent && server.connections == 2 && server.HasClient() &&
           server.received.back().MsgNo() == MsgLogin;
  }));
  EXPECT_TRUE(client.Running());
}
