// The client as a process: once it has read its command line, the login key
// and the proxy password are gone from the environment that /proc shows of
// it, and its log never shows them.
#include <gtest/gtest.h>

#include <QFile>
#include <algorithm>

#include "shared/messages.h"
#include "support/client_process.h"
#include "support/fake_game_server.h"
#include "support/fake_lobby.h"
#include "support/spin.h"

using namespace testsupport;

TEST(ClientSecrets, LoginKeyAndProxyPasswordLeaveTheStartEnvironment) {
  FakeGameServer server;
  ASSERT_TRUE(server.Listen());
  ClientProcess client;
  FakeLobby lobby{client.RuntimeFolder()};
  ASSERT_TRUE(lobby.Listen());
  const QByteArray key = "key-8f3a91", password = "password-c47e02";
  // Direct connection: the proxy fields are read but not used.
  client.Start(QStringLiteral("zhang$%1$127.0.0.1$%2$room$0$proxy.invalid$1080$li$%3$")
                   .arg(QString::fromLatin1(key))
                   .arg(server.Port())
                   .arg(QString::fromLatin1(password)));
  // The login frame shows that the command line has been read.
  ASSERT_TRUE(SpinUntil([&] { return server.FirstFrame(shared::MsgLogin) != nullptr; }));

  QFile environment(QStringLiteral("/proc/%1/environ").arg(client.Process().processId()));
  ASSERT_TRUE(environment.open(QIODevice::ReadOnly));
  const QByteArray bytes = environment.readAll();
  EXPECT_TRUE(bytes.contains("XDG_RUNTIME_DIR="));  // the rest of it is still there
  EXPECT_FALSE(bytes.contains(key));
  EXPECT_FALSE(bytes.contains(password));
}

TEST(ClientSecrets, TheFullLogTellsWhatHappensButNoSecret) {
  FakeGameServer server;
  ASSERT_TRUE(server.Listen());
  server.OnFrame = [&](const shared::MessageFrame& f) {
    if (f.MsgNo() == shared::MsgLogin) server.Send(shared::BuildLoginReply({.turnReset = 20}));
  };
  ClientProcess client;
  FakeLobby lobby{client.RuntimeFolder()};
  ASSERT_TRUE(lobby.Listen());
  const QString key = QStringLiteral("key-5d20b7"), password = QStringLiteral("password-9e61a4");
  QProcessEnvironment logging;
  logging.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("tableclient.*=true"));
  client.Start(QStringLiteral("zhang$%1$127.0.0.1$%2$room$0$proxy.invalid$1080$li$%3$")
                   .arg(key)
                   .arg(server.Port())
                   .arg(password),
               logging);
  const QStringList want = {QStringLiteral("game connection: connected to 127.0.0.1:%1").arg(server.Port()),
                            QStringLiteral("lobby link: sent 0x303 (0, 0)"),
                            QStringLiteral("sent frame 18 (272 bytes)"),
                            QStringLiteral("received frame 18 (272 bytes)")};
  const auto logged = [&] {
    const QString log = client.Output();
    return std::all_of(want.begin(), want.end(), [&](const QString& line) { return log.contains(line); });
  };
  ASSERT_TRUE(SpinUntil(logged));
  const QString log = client.Output();
  EXPECT_FALSE(log.contains(key));
  EXPECT_FALSE(log.contains(password));
}
