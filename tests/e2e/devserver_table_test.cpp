// The client as a process against the development table: with pauses 0 and
// a fixed seed it plays whole hands without a click, by its clocks. The table
// reports each hand settled and no fault in the client's frames; each hand's
// settlement runs to its close (no step of it skipped), leaves the hand in
// "info.vk" next to the program, and its countdown sends the ready that starts
// the next hand.
#include <gtest/gtest.h>

#include <QProcess>
#include <QRegularExpression>
#include <algorithm>
#include <array>
#include <vector>

#include "shared/client_messages.h"
#include "shared/message_frame.h"
#include "support/client_process.h"
#include "support/fake_game_server.h"
#include "support/fake_lobby.h"
#include "support/spin.h"
#include "table_window/ini_file.h"

using namespace testsupport;

namespace {

constexpr int kStartMs = 10000;
constexpr int kHandsMs = 300000;  // two hands at two seconds a turn take about 90 s
constexpr int kHands = 2;

// The development table's seats as the client records them: the nickname,
// the avatar number the client makes of the seat's avatar code, and the gold
// before the first hand; its room stake.
struct TableSeat {
  const char* nickname;
  const char* avatar;
  qint64 gold;
};
constexpr std::array<TableSeat, 4> kTableSeats{{
    {"zhang", "0", 10000},
    {"东风", "2", 8000},
    {"南山", "14", 12000},
    {"西湖", "7", 20000},
}};
constexpr int kRoomStake = 100;

// The devserver on a free port, its log kept as it comes.
class DevServerProcess {
 public:
  explicit DevServerProcess(const QStringList& extra = {}) {
    m_process.setProcessChannelMode(QProcess::MergedChannels);
    m_process.start(BuildFolder() + QStringLiteral("/bin/devserver"),
                    QStringList{QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--pause"),
                                QStringLiteral("0"), QStringLiteral("--seed"), QStringLiteral("7"),
                                QStringLiteral("--hands"), QString::number(kHands),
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

// A hand as the table's log tells it: the seat that went out and each seat's
// amount (signed; seats as the table numbers them, which are the client's
// relative seats, as the client sits at seat 0).
struct SettledHand {
  int outSeat = -1;
  std::array<qint64, 4> amounts{};
};

std::vector<SettledHand> SettledHands(const QString& log) {
  std::vector<SettledHand> hands;
  static const QRegularExpression line(
      QStringLiteral("hand \\d+ settled: seat (\\d) out; (-?\\d+) (-?\\d+) (-?\\d+) (-?\\d+)"));
  for (auto it = line.globalMatch(log); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    SettledHand hand{m.captured(1).toInt(), {}};
    for (int s = 0; s < 4; ++s) hand.amounts[s] = m.captured(2 + s).toLongLong();
    hands.push_back(hand);
  }
  return hands;
}

// Where in the table's log the client's first ready after hand `handNo`
// settled stands; -1 while there is none.
qsizetype ReadyAfterHand(const QString& log, int handNo) {
  const qsizetype settled = log.indexOf(QStringLiteral("hand %1 settled").arg(handNo));
  if (settled < 0) return -1;
  const QString frame = QString::fromStdString(shared::DescribeFrame(shared::BuildReady(1)));
  // The client's frames are noted as "client <id>: ...", those to it as "to client <id>: ...".
  const QRegularExpression ready(QStringLiteral("^client \\d+: %1$").arg(QRegularExpression::escape(frame)),
                                 QRegularExpression::MultilineOption);
  const QRegularExpressionMatch m = ready.match(log, settled);
  return m.hasMatch() ? m.capturedStart() : -1;
}

QString Section(int handNo) { return QStringLiteral("juNum:%1").arg(handNo); }
QString ListKey(int k) { return QStringLiteral("count( %1 )").arg(k); }
QString RowKey(int k, int j) { return ListKey(k) + QStringLiteral("( %1 )").arg(j); }

// The hand's last key is written: the whole hand is in the file.
bool HandSaved(const table_window::classIniFile& file, int handNo) {
  return !file.GetIniKey(Section(handNo), ListKey(3) + QStringLiteral(" ForeColor")).isEmpty();
}

QStringList Rows(const table_window::classIniFile& file, int handNo, int k) {
  QStringList rows;
  const int count = file.GetIniKey(Section(handNo), ListKey(k)).toInt();
  for (int j = 0; j < count; ++j) rows << file.GetIniKey(Section(handNo), RowKey(k, j));
  return rows;
}

// The hand's section against what the table sent: the seats' names and
// avatars, the opening lines of each seat's score, its subtotal and final
// result (the final result is the amount's size; the seat that went out
// writes it as its subtotal plainly, a losing seat with the non-winner's
// minus, and the winner's partner pays nothing, 0; a gain is highlighted).
// `gold` is each seat's gold before the hand; it leaves with the gold after
// it.
void ExpectHandRecord(const table_window::classIniFile& file, int handNo, const SettledHand& hand,
                      std::array<qint64, 4>& gold) {
  const QString section = Section(handNo);
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(QStringLiteral("%1, seat %2").arg(section).arg(i).toStdString());
    const qint64 amount = hand.amounts[i];
    const QString size = QString::number(qAbs(amount));
    EXPECT_EQ(file.GetIniKey(section, QStringLiteral("name( %1 )").arg(i)),
              QString::fromUtf8(kTableSeats[i].nickname));
    EXPECT_EQ(file.GetIniKey(section, QStringLiteral("PicIndex( %1 )").arg(i)),
              QString::fromUtf8(kTableSeats[i].avatar));

    const QStringList score = Rows(file, handNo, i);
    ASSERT_GE(score.size(), 2);
    EXPECT_EQ(score[0], QStringLiteral("房间底金：%1").arg(kRoomStake));
    EXPECT_EQ(score[1], QStringLiteral("初始金币：%1").arg(gold[i]));
    const QString subtotal = i == hand.outSeat ? QStringLiteral("小计：") + size + QStringLiteral("金币")
                             : amount < 0 ? QStringLiteral("小计： -") + size + QStringLiteral("金币")
                                          : QStringLiteral("小计： 0金币");
    const qsizetype at = score.indexOf(subtotal);
    ASSERT_GE(at, 0) << score.join(QLatin1Char('|')).toStdString();
    ASSERT_LT(at + 1, score.size());
    EXPECT_EQ(score[at + 1], QStringLiteral("--------------"));

    const QString final = (amount > 0 ? QStringLiteral("最终分：") : QStringLiteral("最终分： -")) + size +
                          QStringLiteral("金币");
    EXPECT_EQ(Rows(file, handNo, i + 4), QStringList{final});
    EXPECT_EQ(file.GetIniKey(section, ListKey(i) + QStringLiteral(" ForeColor")),
              amount > 0 ? QStringLiteral("255") : QStringLiteral("8454143"));
    gold[i] = std::max<qint64>(0, gold[i] + amount);
  }
}

void PlaysTwoHands(const QString& commandLineAfterPort, const QString& lobbyTitle, bool withItems = false) {
  DevServerProcess server(withItems ? QStringList{QStringLiteral("--items")} : QStringList{});
  const int port = server.Port();
  ASSERT_GT(port, 0) << server.Log().toStdString();
  ClientProcess client;
  FakeLobby lobby{client.RuntimeFolder(), lobbyTitle};
  ASSERT_TRUE(lobby.Listen());
  table_window::classIniFile record;
  record.INIFileName(client.ProgramFolder() + QStringLiteral("/info.vk"));
  // A step of the settlement that fails is skipped with a line of its own.
  QProcessEnvironment logging;
  QString rules = QStringLiteral("tableclient.settlement.debug=true");
  if (withItems) {
    ASSERT_TRUE(client.InstallItemPlugin());
    rules += QStringLiteral("\ntableclient.items.abi=true\ntableclient.items=true");
  }
  logging.insert(QStringLiteral("QT_LOGGING_RULES"), rules);
  client.Start(QStringLiteral("zhang$s3cret$127.0.0.1$%1$").arg(port) + commandLineAfterPort, logging);

  // The ready that follows hand 1 comes from the countdown that the close of
  // the hand's settlement starts, after it has saved the hand.
  bool firstHandSavedAtReady = false;
  const bool ready = testsupport::SpinUntil(
      [&] {
        if (ReadyAfterHand(server.Log(), 1) < 0) return false;
        firstHandSavedAtReady = HandSaved(record, 1);
        return true;
      },
      kHandsMs);
  ASSERT_TRUE(ready) << server.Log().toStdString();
  EXPECT_TRUE(firstHandSavedAtReady);

  const bool done = testsupport::SpinUntil(
      [&] { return server.Log().contains(QStringLiteral("all %1 hands played").arg(kHands)); }, kHandsMs);
  ASSERT_TRUE(done) << server.Log().toStdString();
  const QString log = server.Log();
  EXPECT_TRUE(log.contains(QStringLiteral("faults of the client: 0"))) << log.toStdString();
  EXPECT_FALSE(log.contains(QStringLiteral("fault:"))) << log.toStdString();
  // Hand 2 starts on that ready: the table waits for every seat's.
  EXPECT_LT(ReadyAfterHand(log, 1), log.indexOf(QStringLiteral("hand 2 starts")));
  EXPECT_FALSE(log.contains(QStringLiteral("the client leaves the table")));

  const std::vector<SettledHand> hands = SettledHands(log);
  ASSERT_EQ(hands.size(), static_cast<size_t>(kHands)) << log.toStdString();
  ASSERT_TRUE(testsupport::SpinUntil([&] { return HandSaved(record, kHands); }));
  std::array<qint64, 4> gold{};
  std::transform(kTableSeats.begin(), kTableSeats.end(), gold.begin(),
                 [](const TableSeat& s) { return s.gold; });
  for (int h = 1; h <= kHands; ++h) ExpectHandRecord(record, h, hands[h - 1], gold);
  EXPECT_FALSE(client.Output().contains(QStringLiteral("tableclient.settlement")))
      << client.Output().toStdString();
  EXPECT_TRUE(client.Running());
  if (withItems) {
    const QString output = client.Output();
    EXPECT_TRUE(output.contains(QStringLiteral("item plug-in loaded from ") + client.ProgramFolder() +
                                QStringLiteral("/plugin/libitemclient.so")))
        << output.toStdString();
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
