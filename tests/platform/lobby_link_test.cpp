#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QThread>
#include <atomic>

#include "platform/lobby_server.h"
#include "platform/qt_lobby_link.h"
#include "support/fake_game_server.h"

using namespace platform;
using testsupport::FakeGameServer;

namespace {

const QString kTitle = QStringLiteral("蔚可山庄");

class LobbyLinkTest : public ::testing::Test {
 protected:
  void SetUp() override { qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8()); }
  QTemporaryDir runtime;
};

bool Spin(const std::function<bool()>& pred) { return FakeGameServer::WaitFor(pred, 5000); }
// Lets the other end run for a moment.
void Pause() {
  FakeGameServer::WaitFor([] { return false; }, 100);
}

}  // namespace

TEST(LobbyRecords, EncodeAsThreeLittleEndianWordsAndCutWhole) {
  const QByteArray bytes = EncodeLobbyRecord({0x303, -1, 0x01020304});
  ASSERT_EQ(bytes.size(), 12);
  EXPECT_EQ(bytes.toHex(), QByteArray("03030000ffffffff04030201"));
  QByteArray buffer = bytes + bytes.left(5);
  const auto records = TakeLobbyRecords(buffer);
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0], (LobbyRecord{0x303, -1, 0x01020304}));
  EXPECT_EQ(buffer.size(), 5);
}

TEST(LobbyRecords, SocketNameIsAHashOfTheTitle) {
  const QString name = LobbySocketName(kTitle);
  EXPECT_TRUE(name.startsWith(QStringLiteral("tableclient-lobby-")));
  EXPECT_EQ(name.size(), 18 + 16);
  EXPECT_NE(name, LobbySocketName(QStringLiteral("other")));
}

TEST_F(LobbyLinkTest, NoListeningLobbyMeansTheWindowIsGone) {
  QtLobbyLink link;
  EXPECT_FALSE(link.Find(kTitle));
  EXPECT_FALSE(link.Post(0x16, 0, 0));
  EXPECT_FALSE(link.SendSysCommand(SC_RESTORE));
}

TEST_F(LobbyLinkTest, PostsArriveInOrder) {
  LobbyServer lobby(kTitle);
  ASSERT_TRUE(lobby.Listen());
  std::vector<LobbyRecord> got;
  lobby.Received = [&](const LobbyRecord& r) { got.push_back(r); };
  QtLobbyLink link;
  ASSERT_TRUE(link.Find(kTitle));
  EXPECT_TRUE(link.Post(0x16, 0, 0));
  EXPECT_TRUE(link.Post(0x303, 1, 2));
  ASSERT_TRUE(Spin([&] { return got.size() == 2; }));
  EXPECT_EQ(got[0], (LobbyRecord{0x16, 0, 0}));
  EXPECT_EQ(got[1], (LobbyRecord{0x303, 1, 2}));
}

TEST_F(LobbyLinkTest, ASystemCommandWaitsForTheAnswerAndKeepsOtherRecordsForLater) {
  // The lobby runs in its own thread, as it runs in its own process.
  std::atomic<bool> listening{false}, stop{false};
  QThread* lobbyThread = QThread::create([&] {
    LobbyServer lobby(kTitle);
    lobby.Received = [&](const LobbyRecord& r) {
      if (r.message == WM_SYSCOMMAND) lobby.Send({0x465, 0, 0});  // arrives before the answer
    };
    listening = lobby.Listen();
    while (!stop) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  });
  lobbyThread->start();
  ASSERT_TRUE(Spin([&] { return listening.load(); }));

  QtLobbyLink link;
  std::vector<uint32_t> seen;
  link.WindowProc = [&](uint32_t m, int32_t, int32_t) { seen.push_back(m); };
  ASSERT_TRUE(link.Find(kTitle));
  EXPECT_TRUE(link.SendSysCommand(SC_RESTORE));
  EXPECT_TRUE(seen.empty());  // nothing else ran inside the command
  EXPECT_TRUE(Spin([&] { return seen.size() == 1; }));
  EXPECT_EQ(seen, (std::vector<uint32_t>{0x465}));

  stop = true;
  lobbyThread->wait();
  delete lobbyThread;
}

TEST_F(LobbyLinkTest, RecordsArrivingBeforeTheWindowProcedureAreDroppedEvenDuringACommand) {
  std::atomic<bool> listening{false}, stop{false};
  QThread* lobbyThread = QThread::create([&] {
    LobbyServer lobby(kTitle);
    lobby.Received = [&](const LobbyRecord& r) {
      if (r.message == WM_SYSCOMMAND) lobby.Send({0x16, 0, 0});
    };
    listening = lobby.Listen();
    while (!stop) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  });
  lobbyThread->start();
  ASSERT_TRUE(Spin([&] { return listening.load(); }));
  QtLobbyLink link;
  ASSERT_TRUE(link.Find(kTitle));
  EXPECT_TRUE(link.SendSysCommand(SC_RESTORE));  // as the start-up does before installing
  std::vector<uint32_t> seen;
  link.WindowProc = [&](uint32_t m, int32_t, int32_t) { seen.push_back(m); };
  Pause();
  EXPECT_TRUE(seen.empty());
  stop = true;
  lobbyThread->wait();
  delete lobbyThread;
}

TEST_F(LobbyLinkTest, LobbyMessagesReachTheWindowProcedureOnlyOnceInstalled) {
  LobbyServer lobby(kTitle);
  ASSERT_TRUE(lobby.Listen());
  QtLobbyLink link;
  ASSERT_TRUE(link.Find(kTitle));
  ASSERT_TRUE(Spin([&] { return lobby.ClientConnected(); }));
  lobby.Send({0x465, 0, 0});  // before the window procedure: dropped
  Pause();
  std::vector<uint32_t> seen;
  link.WindowProc = [&](uint32_t m, int32_t, int32_t) { seen.push_back(m); };
  lobby.Send({0x16, 0, 0});
  lobby.Send({0x400, 7, 0});
  ASSERT_TRUE(Spin([&] { return seen.size() == 2; }));
  EXPECT_EQ(seen, (std::vector<uint32_t>{0x16, 0x400}));
}

TEST_F(LobbyLinkTest, AGoneLobbyIsNoticedOnTheNextLookUp) {
  auto lobby = std::make_unique<LobbyServer>(kTitle);
  ASSERT_TRUE(lobby->Listen());
  QtLobbyLink link;
  ASSERT_TRUE(link.Find(kTitle));
  lobby.reset();
  Pause();
  EXPECT_FALSE(link.Find(kTitle));
}
