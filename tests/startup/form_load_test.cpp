/*
 * Form_Load reads a $-separated command line and either connects to the server or ends the
 * program. Load runs it with the host's command line set and swallows platform::ProgramEnded, so
 * each test can then check host.ended, endStatus, the message boxes and the lobby commands. The
 * cases cover a second copy, a blank line, a direct mode-0 line, another connection mode,
 * hosted-mode fields, bad fields, a missing lobby window and a small screen. Is_File_Exist is
 * tested on its own against a temporary folder.
 */
#include "startup/form_load.h"

#include <QFile>
#include <QTemporaryDir>

#include "client_test.h"
#include "shared/messages.h"

using namespace services;
using namespace startup;
using namespace shared;

namespace {

class FormLoadTest : public testsupport::StartupWindowsTest {
 protected:
  void Load(const QString& commandLine) {
    host.commandLine = commandLine;
    try {
      Form_Load();
    } catch (const platform::ProgramEnded&) {
    }
  }
  // Gives the first entry of system list k, or an empty string while that list is empty.
  QString Line(int k) const { return form->Sysmsg[k].ListCount() ? form->Sysmsg[k].List(0) : QString(); }
};

// Fields in order: account, key, server host, port, room name (it becomes the Location caption)
// and connection mode 0, the only mode that opens the socket.
const QString kDirect = QStringLiteral("zhang$key$127.0.0.1$8000$一号房间$0$");

}  // namespace

// A second copy is refused before the lobby title is known and before any connect.
TEST_F(FormLoadTest, ASecondCopyIsRefused) {
  host.prevInstance = true;
  Load(kDirect);
  EXPECT_TRUE(host.ended);
  EXPECT_EQ(host.endStatus, platform::ExitStatus::Failed);
  ASSERT_EQ(host.messageBoxes.size(), 1u);
  EXPECT_EQ(host.messageBoxes[0].prompt, QStringLiteral("鹤汀纸牌社已经运行！"));
  EXPECT_EQ(host.messageBoxes[0].title, QStringLiteral("警告"));
  EXPECT_TRUE(lobby.events.empty());  // the lobby title is not known yet
  EXPECT_EQ(socket->connectCount, 0);
}

// A line of only spaces counts as empty.
TEST_F(FormLoadTest, AnEmptyCommandLineSaysToStartFromTheLobby) {
  Load(QStringLiteral("   "));
  EXPECT_TRUE(host.ended);
  EXPECT_EQ(host.endStatus, platform::ExitStatus::Failed);
  ASSERT_EQ(host.messageBoxes.size(), 1u);
  EXPECT_EQ(host.messageBoxes[0].prompt, QStringLiteral("本游戏需从游戏大厅中启动！"));
  EXPECT_TRUE(lobby.events.empty());
}

// The form is shown but minimised, TimerBong polls every 50 ms, the login frame waits queued, and
// the lobby gets exactly one SC_RESTORE.
TEST_F(FormLoadTest, ADirectLineConnectsRestoresTheLobbyAndWaitsMinimised) {
  Load(kDirect);
  EXPECT_FALSE(host.ended);
  EXPECT_EQ(socket->host, "127.0.0.1");
  EXPECT_EQ(socket->port, 8000);
  EXPECT_EQ(socket->state, platform::Winsock::sckConnecting);
  EXPECT_TRUE(form->TimerBong.Enabled());
  EXPECT_EQ(form->TimerBong.Interval(), 50);
  EXPECT_TRUE(g_vLoginQueued);
  EXPECT_EQ(g_sLobbyTitle, QStringLiteral("蔚可山庄"));
  EXPECT_EQ(lobby.SysCommands(), (std::vector<int32_t>{platform::SC_RESTORE}));
  EXPECT_TRUE(form->Visible());
  EXPECT_EQ(form->WindowState(), table_window::vbMinimized);
  EXPECT_EQ(Line(1), QStringLiteral("正在连接服务器..."));
  EXPECT_EQ(form->Location.Caption(), QStringLiteral("一号房间"));
  EXPECT_EQ(g_abyLoginFrame.MsgNo(), MsgLogin);
  EXPECT_EQ(g_abyLoginFrame.Text(wire::login::kAccount, wire::login::kAccountWidth), "zhang");
  EXPECT_TRUE(g_bGameDataMode);
  EXPECT_TRUE(g_bMusicOn && g_bSystemSoundOn && g_bVoiceOn);
  EXPECT_FALSE(g_bBlueTable);
  EXPECT_TRUE(sound->Playing().empty());  // minimised: the music waits for the settings
  EXPECT_TRUE(static_cast<bool>(lobby.WindowProc));
  EXPECT_EQ(g_asShuffleTexts[3], QStringLiteral("正在随机换座中....."));
}

TEST_F(FormLoadTest, AnotherConnectionModeOpensNothingButShowsTheTable) {
  Load(QStringLiteral("zhang$key$127.0.0.1$8000$room$3$"));
  EXPECT_FALSE(host.ended);
  EXPECT_EQ(socket->connectCount, 0);
  EXPECT_FALSE(form->TimerBong.Enabled());
  EXPECT_TRUE(form->Visible());
}

// Counting fields from 0, field 11 is the lobby title (blank here) and field 12 the window
// caption.
TEST_F(FormLoadTest, HostedModeTakesTitleAndCaptionFromTheLine) {
  Load(QStringLiteral("a$k$127.0.0.1$8000$r$0$$0$$$1$$托管标题$"));
  EXPECT_FALSE(host.ended);
  EXPECT_TRUE(g_sLobbyTitle.isEmpty());
  EXPECT_TRUE(lobby.events.empty());  // a blank title: the lobby is never looked up
  EXPECT_EQ(form->Caption(), QStringLiteral("托管标题"));
  EXPECT_TRUE(g_bFastTurn);
  EXPECT_EQ(g_nCountdownReset, 1);
}

// The lobby window titled by field 11 exists, so when field 13's "x" fails the start-up, that
// lobby is restored once, with no message box.
TEST_F(FormLoadTest, ABadFieldEndsTheStartUpRestoringAKnownLobby) {
  lobby.windows.insert(QStringLiteral("大厅"));
  Load(QStringLiteral("a$k$127.0.0.1$8000$r$0$$0$$$1$大厅$cap$x$"));
  EXPECT_TRUE(host.ended);
  EXPECT_EQ(host.endStatus, platform::ExitStatus::Failed);
  EXPECT_EQ(lobby.SysCommands(), (std::vector<int32_t>{platform::SC_RESTORE}));
  EXPECT_EQ(socket->connectCount, 0);
  EXPECT_TRUE(host.messageBoxes.empty());
}

// The port fails before any lobby title is read, so nothing is restored.
TEST_F(FormLoadTest, ABadPortEndsTheStartUpSilently) {
  Load(QStringLiteral("a$k$127.0.0.1$port$r$0$"));
  EXPECT_TRUE(host.ended);
  EXPECT_EQ(host.endStatus, platform::ExitStatus::Failed);
  EXPECT_TRUE(host.messageBoxes.empty());
  EXPECT_TRUE(lobby.SysCommands().empty());  // no title known yet
}

// The connect comes before the lobby lookup, so one connect is counted, but the form is never
// shown.
TEST_F(FormLoadTest, AMissingLobbyWindowEndsTheProgramAfterConnecting) {
  lobby.windows.clear();
  Load(kDirect);
  EXPECT_TRUE(host.ended);
  EXPECT_EQ(host.endStatus, platform::ExitStatus::Failed);
  EXPECT_EQ(socket->connectCount, 1);
  EXPECT_FALSE(form->Visible());
}

// 0.78125 is both 800/1024 and 600/768.
TEST_F(FormLoadTest, ASmallScreenChoosesTheReducedScale) {
  host.screen = QSize(800, 600);
  Load(kDirect);
  EXPECT_EQ(g_fScaleX, 0.78125f);
  EXPECT_EQ(g_fScaleY, 0.78125f);
  EXPECT_EQ(form->Location.font().pointSizeF(), 10);
}

// Matches both an exact path and a wildcard pattern. It is false when no such file exists or when
// the matched file's name differs from the name asked for.
TEST(IsFileExist, FindsExactlyTheNamedFile) {
  QTemporaryDir dir;
  // The temporary QFile closes at the end of the statement and leaves an empty file behind.
  QFile(dir.path() + "/chat.ini").open(QIODevice::WriteOnly);
  EXPECT_TRUE(Is_File_Exist(dir.path() + "/chat.ini", "chat.ini"));
  EXPECT_TRUE(Is_File_Exist(dir.path() + "/*.ini", "chat.ini"));
  EXPECT_FALSE(Is_File_Exist(dir.path() + "/info.vk", "info.vk"));
  EXPECT_FALSE(Is_File_Exist(dir.path() + "/chat.ini", "other.ini"));
}
