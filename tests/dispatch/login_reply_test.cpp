/*
 * Tests the login reply branch. Status 1 opens the table: it clears the pending hand and the held
 * item frames, hides the exit dialogs, writes the connection lines, loads the advertisement,
 * starts the keep-alive timer and tells the lobby. Any other status writes a refusal line, tells
 * the lobby and ends the program. The fixture sets the state a reply must reset.
 */
#include "dispatch/dispatch_message.h"

#include "platform/guard.h"
#include "services/exit_dialog.h"
#include "services/lobby_window.h"
#include "services/notice_dialog.h"
#include "shared/messages.h"
#include "support/windows_test.h"

using namespace dispatch;
using namespace shared;

namespace {

// Marks a login as sent and sets held items, a pending result and a dealt hand, so an accepted
// reply can be seen to clear them.
class LoginReplyTest : public testsupport::WindowsTest {
 protected:
  void SetUp() override {
    WindowsTest::SetUp();
    LayOut();
    g_bLoginSent = true;
    g_bHoldItem129 = g_bHoldItem386 = true;
    g_abyHeldItem386 = BuildItemCommand(386);
    g_bResultPending = true;
    g_bHandDealt = true;
  }
  // A turnReset of 20 becomes the countdown reset unless fast turns are on.
  static MessageFrame Reply(uint8_t status, const std::string& adUrl = {}) {
    return BuildLoginReply({.result = status, .turnReset = 20, .adUrl = adUrl});
  }
  QStringList Lines(int k) const {
    QStringList out;
    for (int i = 0; i < form->Sysmsg[k].ListCount(); ++i) out << form->Sysmsg[k].List(i);
    return out;
  }
};

}  // namespace

TEST_F(LoginReplyTest, AcceptedOpensTheTable) {
  form->Sysmsg[1].AddItem(QStringLiteral("正在连接服务器..."));
  form->Chat.SetText(QStringLiteral("draft"));
  // Voice slots 1 to 4 are marked taken, and the reply clears all five.
  g_abVoiceTaken = {false, true, true, true, true};
  services::frmExit->show();
  services::frmOtherExit->show();
  g_bLeaving = true;
  DispatchMessage(Reply(1, "http://127.0.0.1/ad"));
  EXPECT_TRUE(g_bLoggedIn);
  EXPECT_FALSE(g_bLoginSent);
  EXPECT_FALSE(g_bLeaving);
  EXPECT_FALSE(services::frmExit->isVisible());
  EXPECT_FALSE(services::frmOtherExit->isVisible());
  EXPECT_TRUE(g_bReconnectAllowed);
  EXPECT_EQ(g_nTimeoutLimit, 2);
  EXPECT_EQ(g_nCountdownReset, 20);
  EXPECT_TRUE(g_bTimeLimit);
  EXPECT_FALSE(g_bResultPending);
  EXPECT_FALSE(g_bHandDealt);
  EXPECT_FALSE(g_bHoldItem129 || g_bHoldItem386);
  EXPECT_EQ(g_abyHeldItem386, MessageFrame());
  EXPECT_EQ(g_abVoiceTaken, (std::array<bool, 5>{false, false, false, false, false}));
  EXPECT_TRUE(form->Chat.Text().isEmpty());
  EXPECT_EQ(Lines(0), QStringList{QStringLiteral("连接服务器成功！")});
  ASSERT_EQ(Lines(1).size(), 1);
  EXPECT_TRUE(Lines(1)[0].startsWith(QStringLiteral("欢迎进入")));
  EXPECT_EQ(web1->navigations, std::vector<QString>{"http://127.0.0.1/ad"});
  EXPECT_TRUE(form->WebBrowser1.Visible());
  // The shuffle address is the advertisement address with .gamead appended.
  EXPECT_EQ(g_sShuffleAdUrl, "http://127.0.0.1/ad.gamead");
  EXPECT_TRUE(form->TimerKeepAlive.Enabled());
  // Once the login is accepted, the keep-alive timer fires every 5000 ms.
  EXPECT_EQ(form->TimerKeepAlive.Interval(), 5000);
  ASSERT_EQ(lobby.Posts().size(), 1u);
  EXPECT_EQ(lobby.Posts()[0].message, services::LobbyTableConnected);
  EXPECT_FALSE(host.ended);
}

// An empty address navigates nowhere and keeps the earlier shuffle address.
TEST_F(LoginReplyTest, AcceptedWithoutAnAddressLeavesTheAdvertisementAlone) {
  g_sShuffleAdUrl = QStringLiteral("earlier.gamead");
  DispatchMessage(Reply(1));
  EXPECT_TRUE(web1->navigations.empty());
  EXPECT_EQ(g_sShuffleAdUrl, "earlier.gamead");
}

TEST_F(LoginReplyTest, TheAddressIsAtMostOneHundredBytes) {
  MessageFrame frame = Reply(1);
  using namespace wire::login_reply;
  // Only kAdUrlWidth bytes are read, so the navigation is 100 'a' characters and the extra byte is
  // dropped.
  for (size_t i = 0; i <= kAdUrlWidth; ++i) frame[kAdUrl + i] = 'a';  // one byte past the field
  DispatchMessage(frame);
  ASSERT_EQ(web1->navigations.size(), 1u);
  EXPECT_EQ(web1->navigations[0], QString(100, 'a'));
}

TEST_F(LoginReplyTest, AnEarlierFirstLineKeepsTheSuccessLineAway) {
  // A line already in Sysmsg[0] keeps the success line out, while the welcome line still goes to
  // Sysmsg[1].
  form->Sysmsg[0].AddItem(QStringLiteral("别的消息"));
  g_bFastTurn = true;
  DispatchMessage(Reply(1));
  EXPECT_EQ(Lines(0), QStringList{QStringLiteral("别的消息")});
  EXPECT_EQ(Lines(1).size(), 1);
  EXPECT_EQ(g_nCountdownReset, 2);  // hosted mode or the boss key
}

// Status 2 gets its own text, and 0, 3 and 255 all get the verification text. Each case clears the
// lobby events and the ended flag, then expects one not-connected post and a restore command.
TEST_F(LoginReplyTest, RefusedLoginsTellTheLobbyAndEnd) {
  const struct {
    uint8_t status;
    QString text;
  } cases[] = {{2, QStringLiteral("启动游戏失败，请重新在大厅就座后进入游戏！")},
               {0, QStringLiteral("验证错误，请重新在大厅就座后进入游戏！")},
               {3, QStringLiteral("验证错误，请重新在大厅就座后进入游戏！")},
               {255, QStringLiteral("验证错误，请重新在大厅就座后进入游戏！")}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.status);
    host.ended = false;
    lobby.events.clear();
    g_bLoginSent = true;
    EXPECT_THROW(DispatchMessage(Reply(c.status)), platform::ProgramEnded);
    EXPECT_TRUE(host.ended);
    EXPECT_FALSE(g_bLoggedIn);
    EXPECT_FALSE(g_bLoginSent);
    EXPECT_EQ(Lines(0), QStringList{c.text});
    ASSERT_EQ(lobby.Posts().size(), 1u);
    EXPECT_EQ(lobby.Posts()[0].message, services::LobbyTableNotConnected);
    EXPECT_EQ(lobby.SysCommands(), (std::vector<int32_t>{platform::SC_RESTORE}));
  }
}
