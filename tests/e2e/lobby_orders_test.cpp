// The client as a process takes the lobby's orders one after the other, also
// when the next one arrives while it still carries out the one before.
#include <gtest/gtest.h>

#include "shared/messages.h"
#include "support/client_process.h"
#include "support/fake_game_server.h"
#include "support/fake_lobby.h"

using namespace testsupport;
using namespace shared;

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
      MessageFrame reply = MessageFrame::WithMsgNo(MsgLoginReply);
      reply[11] = 20;
      reply[15] = 1;
      server.Send(reply);
    } else if (f.MsgNo() == MsgReady && f[15] == 0 && !connectSent) {
      connectSent = lobby.Send(0x16);  // connect now
    }
  };
  const auto waitFor = [&](const std::function<bool()>& pred) {
    const bool ok = FakeGameServer::WaitFor(pred, 30000);
    if (!ok) ADD_FAILURE() << client.Output().toStdString();
    return ok;
  };
  client.Start(QStringLiteral("zhang$s3cret$127.0.0.1$%1$一号房间$0$").arg(server.Port()));
  ASSERT_TRUE(waitFor([&] { return server.FirstFrame(MsgLogin) != nullptr && lobby.Received(0x303); }));

  lobby.Send(0x400);  // leave the table
  ASSERT_TRUE(waitFor([&] {
    return connectSent && server.connections == 2 && server.HasClient() &&
           server.received.back().MsgNo() == MsgLogin;
  }));
  EXPECT_TRUE(client.Running());
}
