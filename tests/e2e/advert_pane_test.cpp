// The advertisement panes in the client as a process: the web engine, which
// lives in the library libtcwebpane.so beside the client, is loaded only when
// the login reply brings an advertisement address; a table without one runs
// in a single process. The pages come from a local web server: one that
// loads and one that answers 404; without the library the table goes on.
#include <gtest/gtest.h>

#include <QFile>

#include "platform/lobby_link.h"
#include "shared/messages.h"
#include "shared/server_messages.h"
#include "support/client_process.h"
#include "support/fake_game_server.h"
#include "support/fake_lobby.h"
#include "support/library_files.h"
#include "support/page_server.h"
#include "support/process_tree.h"
#include "support/spin.h"

using namespace testsupport;
using namespace shared;

namespace {

constexpr int kWebEngineStartMs = 60000;  // the web engine's first start on a busy machine

class AdvertEndToEnd : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(server.Listen());
    ASSERT_TRUE(lobby.Listen());
    ASSERT_TRUE(pages.Listen());
    ASSERT_TRUE(QFile::exists(client.ProgramFolder() + QStringLiteral("/libtcwebpane.so")));
  }
  // Logs in with the advertisement address, then fills the table.
  void Start(const QString& adUrl, const QProcessEnvironment& logging = {}) {
    server.OnFrame = [this, adUrl](const MessageFrame& f) {
      if (f.MsgNo() != MsgLogin) return;
      server.Send(BuildLoginReply({.result = wire::login_reply::kAccepted, .adUrl = adUrl.toStdString()}));
      for (uint8_t seatBit : {1, 2, 4, 8})
        server.Send(BuildUserInfo({.receiverSeatBit = 1,
                                   .nickname = "p" + std::to_string(seatBit),
                                   .account = seatBit == 1 ? "zhang" : "p" + std::to_string(seatBit),
                                   .seatBit = seatBit,
                                   .noItems = 1}));
    };
    QProcessEnvironment env = logging;
    const QString rules = env.value(QStringLiteral("QT_LOGGING_RULES"));
    env.insert(QStringLiteral("QT_LOGGING_RULES"),
               rules + QStringLiteral(";tableclient.table_window.info=true"));
    client.Start(QStringLiteral("zhang$s3cret$127.0.0.1$%1$一号房间$0$").arg(server.Port()), env);
  }
  // The full table minimises the lobby: every frame before it was handled.
  bool TableSeated() {
    return SpinUntil([&] {
      for (const auto& r : lobby.records)
        if (r.message == platform::WM_SYSCOMMAND && r.wParam == platform::SC_MINIMIZE) return true;
      return false;
    });
  }
  bool Maps(const char* library) {
    QFile maps(QStringLiteral("/proc/%1/maps").arg(client.Process().processId()));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(library);
  }
  size_t Processes() { return ProcessTree(client.Process().processId()).size(); }
  // A table whose web pane library cannot be loaded, for the reason given.
  void ExpectEmptyPanesAndATableThatGoesOn(const QString& why) {
    Start(pages.Url(QStringLiteral("/ok")));
    ASSERT_TRUE(TableSeated());
    const QString said = QStringLiteral("advertisement panes stay empty: ") + client.ProgramFolder() +
                         QStringLiteral("/libtcwebpane.so is no library: ") + why;
    ASSERT_TRUE(SpinUntil([&] { return client.Output().contains(said); })) << said.toStdString();
    EXPECT_TRUE(pages.requests.isEmpty());
    EXPECT_EQ(Processes(), 1u);
    EXPECT_TRUE(client.Running());
  }

  FakeGameServer server;
  ClientProcess client;
  FakeLobby lobby{client.RuntimeFolder()};
  PageServer pages;
};

}  // namespace

TEST_F(AdvertEndToEnd, WithoutAnAddressTheWebEngineIsNeverLoaded) {
  Start(QString());
  ASSERT_TRUE(TableSeated());
  EXPECT_FALSE(Maps("libtcwebpane"));
  EXPECT_FALSE(Maps("libQt6WebEngine"));
  EXPECT_EQ(Processes(), 1u);
  EXPECT_TRUE(pages.requests.isEmpty());
  EXPECT_TRUE(client.Running());
}

TEST_F(AdvertEndToEnd, AnAddressLoadsItsPageThroughTheWebPaneLibrary) {
  const QString ok = pages.Url(QStringLiteral("/ok/advert"));
  Start(ok);
  ASSERT_TRUE(TableSeated());
  ASSERT_TRUE(
      SpinUntil([&] { return client.Output().contains(QStringLiteral("advertisement page loaded: ") + ok); },
                kWebEngineStartMs));
  EXPECT_TRUE(pages.requests.contains(QStringLiteral("/ok/advert")));
  EXPECT_TRUE(Maps("libtcwebpane.so"));
  EXPECT_GT(Processes(), 1u);  // the web engine's helper processes
  EXPECT_TRUE(client.Running());
  // The shared OpenGL context is there before the web engine's library loads.
  EXPECT_FALSE(client.Output().contains(QStringLiteral("initialized from a plugin")));
  EXPECT_FALSE(client.Output().contains(QStringLiteral("AA_ShareOpenGLContexts")));
}

TEST_F(AdvertEndToEnd, APageThatAnswers404IsANavigationError) {
  const QString missing = pages.Url(QStringLiteral("/missing"));
  Start(missing);
  ASSERT_TRUE(SpinUntil(
      [&] {
        return client.Output().contains(QStringLiteral("advertisement page failed, status 404: ") + missing);
      },
      kWebEngineStartMs));
  EXPECT_TRUE(pages.requests.contains(QStringLiteral("/missing")));
  EXPECT_TRUE(TableSeated());
  EXPECT_TRUE(client.Running());
}

TEST_F(AdvertEndToEnd, WithoutTheLibraryThePanesStayEmptyAndTheTableGoesOn) {
  ASSERT_TRUE(QFile::remove(client.ProgramFolder() + QStringLiteral("/libtcwebpane.so")));
  ExpectEmptyPanesAndATableThatGoesOn(QStringLiteral("no such file"));
}

TEST_F(AdvertEndToEnd, ACutLibraryLeavesThePanesEmptyAndTheTableGoesOn) {
  // Mapping the cut library would kill the client with SIGBUS.
  ASSERT_TRUE(WriteCutCopy(BuildFolder() + QStringLiteral("/bin/libtcwebpane.so"),
                           client.ProgramFolder() + QStringLiteral("/libtcwebpane.so"), 10000));
  ExpectEmptyPanesAndATableThatGoesOn(QStringLiteral("cut short"));
}

TEST_F(AdvertEndToEnd, APageOpensNoDialogAndNoWindow) {
  // Each dialog waits for an answer that a shown dialog would keep back; the
  // page reports the answers it got by asking for a picture.
  pages.pages[QStringLiteral("/ok/dialogs")] = R"(<html><body><script>
    for (let i = 0; i < 20; ++i) alert('alert ' + i);
    const confirmed = confirm('confirm');
    const answer = prompt('prompt', 'default');
    window.open('/ok/popup', '_blank');
    new Image().src = '/ok/answers?confirm=' + confirmed + '&prompt=' + answer;
  </script></body></html>)";
  QProcessEnvironment env;
  env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("tableclient.platform.debug=true"));
  Start(pages.Url(QStringLiteral("/ok/dialogs")), env);
  ASSERT_TRUE(SpinUntil(
      [&] { return pages.requests.contains(QStringLiteral("/ok/answers?confirm=false&prompt=null")); },
      kWebEngineStartMs))
      << pages.requests.join(QLatin1Char(' ')).toStdString();
  EXPECT_FALSE(pages.requests.contains(QStringLiteral("/ok/popup")));
  EXPECT_EQ(client.Output().count(QStringLiteral("the advertisement page asked for an alert; none is shown")),
            1);
  EXPECT_TRUE(client.Output().contains(
      QStringLiteral("the advertisement page asked for a new window; none is shown")));
  EXPECT_TRUE(client.Running());
}
