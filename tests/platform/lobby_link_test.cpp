#include <gtest/gtest.h>
#include <linux/sockios.h>
#include <sys/ioctl.h>

#include <QLocalServer>
#include <QTemporaryDir>
#include <QThread>
#include <atomic>
#include <string>

#include "platform/lobby_server.h"
#include "platform/qt_lobby_link.h"
#include "support/spin.h"

using namespace platform;
using testsupport::SpinUntil;

namespace {

const QString kTitle = QStringLiteral("蔚可山庄");

class LobbyLinkTest : public ::testing::Test {
 protected:
  void SetUp() override { qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8()); }
  QTemporaryDir runtime;
};

// The lobby's end as a bare local socket, which can tell when the client has
// read everything sent to it (so a test can wait for that instead of for time).
class BareLobby {
 public:
  bool Listen() {
    const QString path = LobbySocketPath(kTitle);
    QLocalServer::removeServer(path);
    return m_server.listen(path);
  }
  bool WaitForClient() {
    return SpinUntil([&] { return (m_client = m_server.nextPendingConnection()) != nullptr; });
  }
  void Send(const LobbyRecord& record) {
    m_client->write(EncodeLobbyRecord(record));
    m_client->flush();
  }
  // Nothing sent is still waiting in the system for the client to read it.
  bool ClientHasReadAll() const {
    int unread = 0;
    return ::ioctl(static_cast<int>(m_client->socketDescriptor()), SIOCOUTQ, &unread) == 0 && unread == 0;
  }

 private:
  QLocalServer m_server;
  QLocalSocket* m_client = nullptr;
};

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
  ASSERT_TRUE(SpinUntil([&] { return got.size() == 2; }));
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
    SpinUntil([&] { return stop.load(); });
  });
  lobbyThread->start();
  ASSERT_TRUE(SpinUntil([&] { return listening.load(); }));

  QtLobbyLink link;
  std::vector<uint32_t> seen;
  link.WindowProc = [&](uint32_t m, int32_t, int32_t) { seen.push_back(m); };
  ASSERT_TRUE(link.Find(kTitle));
  EXPECT_TRUE(link.SendSysCommand(SC_RESTORE));
  EXPECT_TRUE(seen.empty());  // nothing else ran inside the command
  EXPECT_TRUE(SpinUntil([&] { return seen.size() == 1; }));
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
      if (r.message == 0x467) lobby.Send({0x465, 0, 0});  // marks the end of the test
    };
    listening = lobby.Listen();
    SpinUntil([&] { return stop.load(); });
  });
  lobbyThread->start();
  ASSERT_TRUE(SpinUntil([&] { return listening.load(); }));
  QtLobbyLink link;
  ASSERT_TRUE(link.Find(kTitle));
  EXPECT_TRUE(link.SendSysCommand(SC_RESTORE));  // as the start-up does before installing
  std::vector<uint32_t> seen;
  link.WindowProc = [&](uint32_t m, int32_t, int32_t) { seen.push_back(m); };
  // The lobby answers this after the record kept during the command, so the
  // answer's arrival shows that the kept record had its chance.
  EXPECT_TRUE(link.Post(0x467, 0, 0));
  EXPECT_TRUE(SpinUntil([&] { return !seen.empty(); }));
  EXPECT_EQ(seen, (std::vector<uint32_t>{0x465}));
  stop = true;
  lobbyThread->wait();
  delete lobbyThread;
}

TEST_F(LobbyLinkTest, LobbyMessagesReachTheWindowProcedureOnlyOnceInstalled) {
  BareLobby lobby;
  ASSERT_TRUE(lobby.Listen());
  QtLobbyLink link;
  ASSERT_TRUE(link.Find(kTitle));
  ASSERT_TRUE(lobby.WaitForClient());
  lobby.Send({0x465, 0, 0});  // before the window procedure: dropped
  ASSERT_TRUE(SpinUntil([&] { return lobby.ClientHasReadAll(); }));
  std::vector<uint32_t> seen;
  link.WindowProc = [&](uint32_t m, int32_t, int32_t) { seen.push_back(m); };
  lobby.Send({0x16, 0, 0});
  lobby.Send({0x400, 7, 0});
  ASSERT_TRUE(SpinUntil([&] { return seen.size() == 2; }));
  EXPECT_EQ(seen, (std::vector<uint32_t>{0x16, 0x400}));
}

// The lobby's process ends, or its window closes while the process waits
// for the client to end.
TEST_F(LobbyLinkTest, AGoneLobbyIsNoticedOnTheNextLookUp) {
  for (const bool processGoesOn : {false, true}) {
    SCOPED_TRACE(processGoesOn ? "the lobby closes the link" : "the lobby ends");
    auto lobby = std::make_unique<LobbyServer>(kTitle);
    ASSERT_TRUE(lobby->Listen());
    QtLobbyLink link;
    ASSERT_TRUE(link.Find(kTitle));
    ASSERT_TRUE(SpinUntil([&] { return lobby->ClientConnected(); }));
    if (processGoesOn)
      lobby->Close();
    else
      lobby.reset();
    EXPECT_TRUE(SpinUntil([&] { return !link.Find(kTitle); }));
    EXPECT_FALSE(link.Post(0x16, 0, 0));
  }
}

// A leave order's handler waits with events running; a connect order that
// arrives meanwhile must run after it (or the leave's end would close the new
// table's connection) and must not wait for the lobby's next record. The
// first record comes on its own, or kept during a system command's wait.
TEST_F(LobbyLinkTest, ARecordArrivingWhileTheOneBeforeIsHandledFollowsIt) {
  for (const bool keptDuringACommand : {false, true}) {
    SCOPED_TRACE(keptDuringACommand ? "kept during a command" : "on its own");
    BareLobby lobby;
    ASSERT_TRUE(lobby.Listen());
    QtLobbyLink link;
    ASSERT_TRUE(link.Find(kTitle));
    ASSERT_TRUE(lobby.WaitForClient());
    std::vector<std::string> seen;
    link.WindowProc = [&](uint32_t m, int32_t, int32_t) {
      seen.push_back(QStringLiteral("%1 begins").arg(m, 0, 16).toStdString());
      if (m == 0x400) {
        lobby.Send({0x16, 0, 0});
        EXPECT_TRUE(SpinUntil([&] { return lobby.ClientHasReadAll(); }));
      }
      seen.push_back(QStringLiteral("%1 ends").arg(m, 0, 16).toStdString());
    };
    lobby.Send({0x400, 0, 0});
    if (keptDuringACommand) {
      lobby.Send({WM_SYSCOMMAND, SC_RESTORE, 1});  // the answer, right behind
      ASSERT_TRUE(link.SendSysCommand(SC_RESTORE));
    }
    EXPECT_TRUE(SpinUntil([&] { return seen.size() == 4; }));
    EXPECT_EQ(seen, (std::vector<std::string>{"400 begins", "400 ends", "16 begins", "16 ends"}));
  }
}

TEST_F(LobbyLinkTest, ALobbyThatNeverReadsLosesTheLinkPastTheCap) {
  LobbyServer lobby(kTitle);  // never reads: no events run for it below
  ASSERT_TRUE(lobby.Listen());
  QtLobbyLink link;
  ASSERT_TRUE(link.Find(kTitle));
  // The system's socket buffers take a share first, then the link's own.
  constexpr qint64 kFarPastAnyBufferBytes = 32 * 1024 * 1024;
  qint64 postedBytes = 0;
  while (link.Post(0x467, 0, 0)) {
    postedBytes += kLobbyRecordSize;
    ASSERT_LT(postedBytes, kFarPastAnyBufferBytes) << "the unwritten records keep growing";
  }
  EXPECT_GT(postedBytes, kMaxUnwrittenLobbyBytes);
  EXPECT_FALSE(link.Post(0x467, 0, 0));  // lost, as when the lobby closes it
  EXPECT_FALSE(link.SendSysCommand(SC_RESTORE));
}
