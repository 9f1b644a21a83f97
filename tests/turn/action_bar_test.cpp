/*
 * Tests the table's action bar, each button pressed through AnNiu_Click with its index: 0 sends
 * the chat line, 1, 5, 6 and 8 toggle the chat history, score board, history and exit windows, 2
 * is ready, 3 settings, 4 hides the table and 7 opens the rules page. The fixture puts a fake
 * socket into the form, so the frames a press queues can be read back with Queued(). Seat 0 gets a
 * nickname that public chat lines start with. The remaining tests check window placement, flags
 * and globals after a press.
 */
#include "turn/action_bar.h"

#include <QApplication>
#include <QWindow>
#include <cmath>

#include "services/operator_site.h"
#include "settings/settings_dialog.h"
#include "shared/gbk.h"
#include "support/fake_item_plugin.h"
#include "support/fake_winsock.h"
#include "support/log_capture.h"
#include "turn_test.h"

using namespace shared;
using namespace turn;

namespace {

class ActionBarTest : public testsupport::TurnTest {
 protected:
  void SetUp() override {
    TurnTest::SetUp();
    // The form owns the fake after the move; the raw pointer is kept so tests can set its
    // connection state.
    auto fake = std::make_unique<testsupport::FakeWinsock>();
    socket = fake.get();
    form->Winsock1 = std::move(fake);
    g_atUserInfo[0].nickname = QStringLiteral("阿明");
  }
  testsupport::FakeWinsock* socket = nullptr;
};

}  // namespace

TEST_F(ActionBarTest, SendComposesPublicAndPrivateLines) {
  // typed is the chat field's text and prefix the private-chat prefix; target goes to byte 11 of
  // the frame, and line is the text expected from byte 16 on.
  struct Case {
    const char* name;
    QString typed, prefix;
    int16_t target;
    bool sent;
    QString line;
    int targetByte;
  } cases[] = {
      {"empty", "", "", 0, false, "", 0},
      {"blanks", "   ", "", 0, false, "", 0},
      {"only the prefix", " 你对小红说 ： ", "你对小红说 ：", 4, false, "", 0},
      {"public", "你好", "", 0, true, "阿明说道： 你好", 0},
      {"private", "你对小红说 ：你好", "你对小红说 ：", 4, true, "你好", 4},
      {"private, typed before the prefix", "嗨你对小红说 ：你好", "你对小红说 ：", 4, true, "嗨你好", 4},
      {"private to a seat without a bit", "你对小红说 ：你好", "你对小红说 ：", 0, true,
       "阿明对小红说 ：你好", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    form->Chat.SetText(c.typed);
    g_sChatPrefix = c.prefix;
    g_nChatTarget = c.target;
    AnNiu_Click(0);
    // The field is emptied on every press, whether or not a frame goes out.
    EXPECT_TRUE(form->Chat.Text().isEmpty());
    const auto sent = Queued();
    ASSERT_EQ(sent.size(), c.sent ? 1u : 0u);
    if (!c.sent) continue;
    // A sent private line also ends the private chat.
    EXPECT_TRUE(g_sChatPrefix.isEmpty());
    EXPECT_EQ(sent[0].MsgNo(), MsgChat);
    EXPECT_EQ(sent[0][11], c.targetByte);
    // The line goes out in GBK from byte 16, followed by a zero byte.
    const std::string want = Utf8ToGbk(c.line.toStdString());
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&sent[0].bytes[16]), want.size()), want);
    EXPECT_EQ(sent[0][16 + want.size()], 0);
  }
}

TEST_F(ActionBarTest, WindowButtonsToggleTheirWindows) {
  testsupport::FakeItemPluginUp plugin(host);
  struct Case {
    int16_t index;
    QWidget* window;
  } cases[] = {{1, chat::Talk}, {5, settlement::Score}, {6, settlement::Hero}, {8, services::frmExit}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.index);
    AnNiu_Click(c.index);
    EXPECT_TRUE(c.window->isVisible());
    AnNiu_Click(c.index);
    EXPECT_FALSE(c.window->isVisible());
  }
  // Score board, history and exit, both ways.
  EXPECT_EQ(plugin.control.calls, std::vector<std::string>(6, "setbankstate 2"));
}

// The player dragged the table: the window system moved it, and the score
// board and the history open centred over the place it stands now, as Qt
// has the two windows.
TEST_F(ActionBarTest, TheScoreBoardAndTheHistoryOpenOverTheMovedTable) {
  form->SetWindowState(table_window::vbNormal);
  form->Show();
  QApplication::processEvents();
  // Moving the native window, rather than calling SetLeft, moves the table the way the window
  // system does when the player drags it.
  form->windowHandle()->setPosition(QPoint(310, 120));
  QApplication::processEvents();
  const QRect table = form->frameGeometry();
  ASSERT_EQ(table.topLeft(), QPoint(310, 120));
  for (const auto& [index, window] :
       {std::pair<int16_t, QWidget*>{5, settlement::Score}, {6, settlement::Hero}}) {
    SCOPED_TRACE(index);
    AnNiu_Click(index);
    EXPECT_TRUE(window->isVisible());
    // Centred to the whole pixel: half a pixel off at most each way.
    const QPointF off = QRectF(window->frameGeometry()).center() - QRectF(table).center();
    EXPECT_LE(std::abs(off.x()), 0.5) << off.x();
    EXPECT_LE(std::abs(off.y()), 0.5) << off.y();
  }
}

TEST_F(ActionBarTest, TheChatHistoryOpensTopmostWhereTheChatLogButtonsOpenIt) {
  // These place the table away from where the history window was last put, so a stale place would
  // show.
  form->SetLeft(1500);  // the table moved since the window was last placed
  form->SetTop(900);
  AnNiu_Click(1);
  const QPointF at = chat::PhrasePopupPlace();
  EXPECT_TRUE(chat::Talk->TopMost());
  EXPECT_DOUBLE_EQ(chat::Talk->Left(), at.x());
  EXPECT_DOUBLE_EQ(chat::Talk->Top(), at.y());
}

TEST_F(ActionBarTest, SettingsTogglesTheSettingsWindow) {
  AnNiu_Click(3);
  ASSERT_NE(settings::VosSet, nullptr);
  EXPECT_TRUE(settings::VosSet->isVisible());
  AnNiu_Click(3);
  EXPECT_FALSE(settings::VosSet->isVisible());
}

// Only a web address of the operator's site reaches the desktop; anything
// else opens nothing and says why in the turn's log.
TEST_F(ActionBarTest, TheRulesPageOpensOnlyUnderAWebAddress) {
  const struct {
    const char* site;
    const char* opened;  // null: nothing
  } cases[] = {
      {"https://www.example.com", "https://www.example.com/gameinfo/qmvro/index.php"},
      {"http://games.example.com:8080/", "http://games.example.com:8080/gameinfo/qmvro/index.php"},
      {"HTTPS://example.com/hall", "https://example.com/hall/gameinfo/qmvro/index.php"},
      {"", nullptr},
      {"/", nullptr},
      {"www.example.com", nullptr},
      {"example.com:80", nullptr},
      {"file:///etc", nullptr},
      {"ftp://example.com", nullptr},
      {"javascript:alert(1)", nullptr},
      {"http://", nullptr},
      {"https:///path", nullptr},
      {"https://exa mple.com", nullptr},
      {"https://example.com/?page=", nullptr},
      {"https://example.com/#top", nullptr},
  };
  // One capture serves all cases and is cleared before each, so each case sees only its own log
  // lines.
  testsupport::LogCapture log;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.site);
    host.openedUrls.clear();
    log.Clear();
    OpenRulesPage(QString::fromUtf8(c.site));
    const auto logged = log.Lines();
    if (c.opened) {
      EXPECT_EQ(host.openedUrls, std::vector<QString>{QString::fromUtf8(c.opened)});
      EXPECT_TRUE(logged.empty());
    } else {
      // The message after << is built only when the expectation fails, and then the vector has a
      // first element.
      EXPECT_TRUE(host.openedUrls.empty()) << host.openedUrls[0].toStdString();
      ASSERT_EQ(logged.size(), 1u);
      EXPECT_EQ(logged[0].category, QStringLiteral("tableclient.turn"));
      EXPECT_TRUE(logged[0].text.contains(QStringLiteral("rules page not opened")));
    }
  }
}

// The build's site is empty unless configured, and then the button opens
// nothing: the test gives the button a site of its own.
TEST_F(ActionBarTest, TheRulesButtonOpensThePageUnderTheSiteOfTheBuild) {
  EXPECT_EQ(services::operatorSite, QStringLiteral(TABLECLIENT_OPERATOR_SITE));
  const QString built = services::operatorSite;
  services::operatorSite = QStringLiteral("https://games.example.org/");
  AnNiu_Click(7);
  // The global is put back before any expectation runs, so later tests see the build's site again.
  services::operatorSite = built;
  EXPECT_EQ(host.openedUrls,
            std::vector<QString>{QStringLiteral("https://games.example.org/gameinfo/qmvro/index.php")});
}

TEST_F(ActionBarTest, HideIsTheBossKeyOfTheWindow) {
  settlement::Hero->show();
  AnNiu_Click(4);
  // The hide button sets the fast turn and zeroes the countdown, but leaves g_bBossKeyHidden
  // false.
  EXPECT_TRUE(g_bFastTurn);
  EXPECT_EQ(g_nCountdownReset, 0);
  EXPECT_FALSE(g_bBossKeyHidden);
  EXPECT_EQ(form->WindowState(), table_window::vbMinimized);
  EXPECT_FALSE(settlement::Hero->isVisible());
}

TEST_F(ActionBarTest, ReadyQueuesTheReadyFrameOnce) {
  // Connected, so the ready press sends its frame; the next test leaves the socket unconnected and
  // gets the lobby instead.
  socket->state = platform::Winsock::sckConnected;
  // Button 2 unlocked, as the settlement leaves it, so that this press is not ignored.
  g_abAnNiuLocked[2] = false;  // as the settlement leaves it
  g_bShufflePending = g_bSeatChangeRequested = true;
  AnNiu_Click(2);
  auto sent = Queued();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].MsgNo(), MsgReady);
  EXPECT_EQ(sent[0][15], 1);
  EXPECT_TRUE(g_abAnNiuLocked[2]);
  EXPECT_TRUE(g_bTableReset);
  EXPECT_TRUE(form->OK[0].Visible());
  EXPECT_TRUE(form->TimerShuffle.Enabled());
  EXPECT_FALSE(g_bShufflePending);
  // The first press locked button 2, so this press queues nothing and only clears the start-button
  // flag.
  g_bShowStartButton = true;
  AnNiu_Click(2);
  EXPECT_TRUE(Queued().empty());
  EXPECT_FALSE(g_bShowStartButton);
}

TEST_F(ActionBarTest, ReadyWhileDisconnectedReturnsToTheLobby) {
  bool tornDown = false;
  // The hook records that the table is torn down when ready is pressed without a connection.
  turnHooks.TearDownTable = [&] { tornDown = true; };
  AnNiu_Click(2);
  EXPECT_TRUE(tornDown);
  EXPECT_TRUE(Queued().empty());
  EXPECT_EQ(form->WindowState(), table_window::vbMinimized);
  // The lobby is restored while the table window is minimised.
  EXPECT_EQ(lobby.SysCommands(), std::vector<int32_t>{platform::SC_RESTORE});
}
