#include "turn/keyboard.h"

#include <QApplication>
#include <QTest>
#include <memory>

#include "chat/chat_handlers.h"
#include "support/fake_item_plugin.h"
#include "turn_test.h"

using namespace shared;
using namespace turn;

namespace {

class KeyboardTest : public testsupport::TurnTest {
 protected:
  void SetUp() override {
    TurnTest::SetUp();
    plugin = std::make_unique<testsupport::FakeItemPluginUp>(host);
    g_nItemDllState = 0;  // each test says whether the plug-in is up
  }
  void TearDown() override {
    plugin.reset();
    TurnTest::TearDown();
  }
  // The numbers the plug-in's member was called with, in order.
  std::vector<int> PlugInCalls(const std::string& member) const {
    std::vector<int> out;
    for (const std::string& call : plugin->control.calls)
      if (call.rfind(member + " ", 0) == 0) out.push_back(std::stoi(call.substr(member.size() + 1)));
    return out;
  }
  std::vector<int> PluginKeys() const { return PlugInCalls("SetKeyDown"); }
  std::unique_ptr<testsupport::FakeItemPluginUp> plugin;
};

// The plug-in up with key preview on, as its start leaves the table; the
// table window on show and active, so that focus changes and keys go
// through Qt as the player's do.
class KeyboardFocusTest : public KeyboardTest {
 protected:
  void SetUp() override {
    KeyboardTest::SetUp();
    chat::InstallChatHandlers();
    form->Chat.SetVisible(true);
    g_nItemDllState = 1;
    form->SetKeyPreview(true);
  }
  void ShowActive() {
    form->SetWindowState(table_window::vbNormal);
    form->Show();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  }
  // A click into the chat box or on the table gives it the focus.
  void ClickInto(QWidget* target) {
    QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_EQ(QApplication::focusWidget(), target);
  }
};

}  // namespace

TEST_F(KeyboardTest, TheBossKeyOfEachHandlerSetsItsFlagsAndHidesTheTable) {
  struct Case {
    const char* name;
    void (*handler)(int16_t&, int16_t);
    int countdownReset;
    bool hidden;
  } cases[] = {
      {"table surface", Pic1_KeyDown, 1, true},
      {"chat box", Chat_KeyDown, 1, true},
      {"window", Form_KeyDown, 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Prepare(1.0f);
    form->SetWindowState(table_window::vbNormal);
    settlement::Score->show();
    chat::Talk->show();
    g_nItemDllState = 1;
    plugin->control.calls.clear();
    lobby.events.clear();
    int16_t key = kKeyF1;
    c.handler(key, 0);
    EXPECT_TRUE(g_bFastTurn);
    EXPECT_EQ(g_nCountdownReset, c.countdownReset);
    EXPECT_EQ(g_bBossKeyHidden, c.hidden);
    EXPECT_EQ(g_bIdleAfterBossKey, c.hidden);
    EXPECT_FALSE(settlement::Score->isVisible());
    EXPECT_FALSE(chat::Talk->isVisible());
    EXPECT_EQ(form->WindowState(), table_window::vbMinimized);
    EXPECT_EQ(lobby.SysCommands(), std::vector<int32_t>{platform::SC_MINIMIZE});
    EXPECT_EQ(PluginKeys(), std::vector<int>{kKeyF1});
  }
}

TEST_F(KeyboardTest, EscapeTogglesTheExitDialog) {
  g_nItemDllState = 1;
  int16_t esc = kKeyEscape;
  Pic1_KeyDown(esc, 0);
  EXPECT_TRUE(services::frmExit->isVisible());
  Pic1_KeyDown(esc, 0);
  EXPECT_FALSE(services::frmExit->isVisible());
  EXPECT_EQ(PlugInCalls("setbankstate"), (std::vector<int>{2, 2}));
}

TEST_F(KeyboardTest, AltAndCOpenTheChatHistory) {
  struct Case {
    const char* name;
    std::vector<int16_t> keys;
    bool opens;
  } cases[] = {
      {"Alt, C", {kKeyAlt, kKeyC}, true},
      {"C, Alt", {kKeyC, kKeyAlt}, true},
      {"Alt, Esc, C", {kKeyAlt, kKeyEscape, kKeyC}, true},
      {"Alt, F1, C", {kKeyAlt, kKeyF1, kKeyC}, false},
      {"Alt, A, C", {kKeyAlt, 65, kKeyC}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    chat::Talk->hide();
    chat::Talk->SetTopMost(false);
    services::frmExit->hide();
    g_anAltCKeys = {0, 0};
    for (int16_t k : c.keys) Pic1_KeyDown(k, 0);
    EXPECT_EQ(chat::Talk->isVisible(), c.opens);
    EXPECT_EQ(chat::Talk->TopMost(), c.opens);
  }
}

// The chat box's focus, as Qt gives it, decides whose handler passes F2 to
// F6; F1 is the boss key of the window's handler and of the focused
// control's. Nothing reaches a plug-in that is not loaded.
TEST_F(KeyboardFocusTest, WithKeyPreviewFunctionKeysReachThePlugInOnceAndF1TwiceWhileItIsLoaded) {
  struct Case {
    const char* name;
    bool chatBox;
    Qt::Key key;
    std::vector<int> passed;
    int loaded = 1;
  } cases[] = {
      // The window's handler leaves F2 to F6 to the chat box's own.
      {"F2 in the chat box", true, Qt::Key_F2, {113}},
      {"F3 in the chat box", true, Qt::Key_F3, {114}},
      {"F4 in the chat box", true, Qt::Key_F4, {115}},
      {"F5 in the chat box", true, Qt::Key_F5, {116}},
      {"F6 in the chat box", true, Qt::Key_F6, {117}},
      // The focus left the chat box: the window's handler passes F2 to F6, the table's does not.
      {"F2 on the table", false, Qt::Key_F2, {113}},
      {"F3 on the table", false, Qt::Key_F3, {114}},
      {"F4 on the table", false, Qt::Key_F4, {115}},
      {"F5 on the table", false, Qt::Key_F5, {116}},
      {"F6 on the table", false, Qt::Key_F6, {117}},
      {"F7 in the chat box", true, Qt::Key_F7, {}},
      {"F7 on the table", false, Qt::Key_F7, {}},
      {"F1 in the chat box", true, Qt::Key_F1, {112, 112}},
      {"F1 on the table", false, Qt::Key_F1, {112, 112}},
      {"F3 in the chat box, not loaded", true, Qt::Key_F3, {}, 0},
      {"F3 on the table, not loaded", false, Qt::Key_F3, {}, 0},
      {"F1 in the chat box, not loaded", true, Qt::Key_F1, {}, 0},
      {"F1 on the table, not loaded", false, Qt::Key_F1, {}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ShowActive();
    ClickInto(c.chatBox ? static_cast<QWidget*>(form->Chat.Inner()) : &form->Pic1);
    EXPECT_EQ(g_bChatHasFocus, c.chatBox);
    g_nItemDllState = c.loaded;
    g_bFastTurn = false;
    plugin->control.calls.clear();
    QTest::keyClick(QApplication::focusWidget(), c.key);
    EXPECT_EQ(PluginKeys(), c.passed);
    EXPECT_EQ(g_bFastTurn, c.key == Qt::Key_F1);  // only the boss key
  }
}
