#include "turn/keyboard.h"

#include <memory>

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

TEST_F(KeyboardTest, FunctionKeysReachThePlugInOnceWhileItIsLoaded) {
  int16_t f3 = 114;
  Form_KeyDown(f3, 0);
  EXPECT_TRUE(PluginKeys().empty());  // not loaded
  g_nItemDllState = 1;
  Form_KeyDown(f3, 0);
  Pic1_KeyDown(f3, 0);
  EXPECT_EQ(PluginKeys(), std::vector<int>{114});
  g_bChatHasFocus = true;
  Form_KeyDown(f3, 0);
  Chat_KeyDown(f3, 0);
  EXPECT_EQ(PluginKeys(), (std::vector<int>{114, 114}));
  EXPECT_FALSE(g_bFastTurn);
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
