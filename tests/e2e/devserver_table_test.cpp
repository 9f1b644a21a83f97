// The client as a process against the development table: with pauses 0 and
// a fixed seed it plays whole hands without a click, by its clocks, and the
// table reports each hand settled and no fault in the client's frames.
#include <gtest/gtest.h>

#include <QProcess>
#include <QRegularExpression>

#include "support/client_process.h"
#include "support/fake_game_server.h"
#include "support/fake_lobby.h"
#include "support/spin.h"

using namespace testsupport;

namespace {

constexpr int kStartMs = 10000;
constexpr int kHandsMs = 300000;  // two hands at two seconds a turn take about 90 s

// The devserver on a free port, its log kept as it comes.
class DevServerProcess {
 public:
  explicit DevServerProcess(const QStringList& extra = {}) {
    m_process.setProcessChannelMode(QProcess::MergedChannels);
    m_process.start(BuildFolder() + QStringLiteral("/bin/devserver"),
                    QStringList{QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--pause"),
                                QStringLiteral("0"), QStringLiteral("--seed"), QStringLiteral("7"),
                                QStringLiteral("--hands"), QStringLiteral("2"),
                                QStringLiteral("--turn-seconds"), QStringLiteral("2")} +
                        extra);
  }
  ~DevServerProcess() {
    m_process.kill();
    m_process.waitForFinished();
  }
  QString Log() {
    m_log += QString::fromUtf8(m_process.readAll());
    return m_log;
  }
  int Port() {
    testsupport::SpinUntil([&] { return Log().contains(QStringLiteral("listening on")); }, kStartMs);
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("127\\.0\\.0\\.1:(\\d+)")).match(Log());
    return m.hasMatch() ? m.captured(1).toInt() : 0;
  }

 private:
  QProcess m_process;
  QString m_log;
};

void PlaysTwoHands(const QString& commandLineAfterPort, const QString& lobbyTitle, bool withItems = false) {
  DevServerProcess server(withItems ? QStringList{QStringLiteral("--items")} : QStringList{});
  const int port = server.Port();
  ASSERT_GT(port, 0) << server.Log().toStdString();
  ClientProcess client;
  FakeLobby lobby{client.RuntimeFolder(), lobbyTitle};
  ASSERT_TRUE(lobby.Listen());
  QProcessEnvironment extra;
  if (withItems) {
    ASSERT_TRUE(client.InstallItemPlugin());
    extra.insert(QStringLiteral("QT_LOGGING_RULES"),
                 QStringLiteral("tableclient.items.abi=true\ntableclient.items=true"));
  }
  client.Start(QStringLiteral("zhang$s3cret$127.0.0.1$%1$").arg(port) + commandLineAfterPort, extra);
  const bool done = testsupport::SpinUntil(
      [&] { return server.Log().contains(QStringLiteral("all 2 hands played")); }, kHandsMs);
  ASSERT_TRUE(done) << server.Log().toStdString() << client.Output().toStdString();
  const QString log = server.Log();
  EXPECT_TRUE(log.contains(QStringLiteral("hand 1 settled")));
  EXPECT_TRUE(log.contains(QStringLiteral("hand 2 settled")));
  EXPECT_TRUE(log.contains(QStringLiteral("faults of the client: 0"))) << log.toStdString();
  EXPECT_FALSE(log.contains(QStringLiteral("fault:"))) << log.toStdString();
  EXPECT_TRUE(client.Running());
  if (withItems) {
    const QString output = client.Output();
    EXPECT_TRUE(output.contains(QStringLiteral("libitemclient.so\" : loaded"))) << output.toStdString();
    EXPECT_FALSE(output.contains(QStringLiteral("item plug-in failed"))) << output.toStdString();
    EXPECT_TRUE(output.contains(QStringLiteral("treasure boxes:"))) << output.toStdString();
  }
}

}  // namespace

TEST(DevServerTable, TheClientPlaysWholeHandsByItsClocks) {
  PlaysTwoHands(QStringLiteral("一号房间$0$"), QStringLiteral("蔚可山庄"));
}

// With the development plug-in up and the table sending its prize messages,
// every result frame takes the plug-in's road through the treasure boxes and
// the count-up; the hands still settle and the next one starts.
TEST(DevServerTable, TheClientPlaysWholeHandsWithTheItemPlugIn) {
  PlaysTwoHands(QStringLiteral("一号房间$0$"), QStringLiteral("蔚可山庄"), true);
}

TEST(DevServerTable, TheHostedClientPlaysWholeHands) {
  PlaysTwoHands(QStringLiteral("一号房间$0$$0$$$1$托管大厅$托管$0$0$"), QStringLiteral("托管大厅"));
}
