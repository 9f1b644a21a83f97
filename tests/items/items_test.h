#pragma once
// The fixture of the item driver's tests: the settlement's table (laid out,
// record windows, four seated users), the chat history, the item handlers
// and the scriptable plug-in in the program folder, the player logged in.
#include <algorithm>
#include <string>
#include <vector>

#include "chat/talk_window.h"
#include "items/abi/item_calls.h"
#include "items/abi/item_hooks.h"
#include "items/abi/plugin_failure.h"
#include "items/item_driver.h"
#include "platform/timer.h"
#include "settlement_test.h"
#include "support/fake_item_plugin.h"

namespace testsupport {

// A one-pixel GIF: the box and the prize pictures.
inline std::vector<uint8_t> TinyGif() {
  return {0x47, 0x49, 0x46, 0x38, 0x39, 0x61, 0x01, 0x00, 0x01, 0x00, 0x80, 0x00, 0x00, 0x00, 0x00,
          0x00, 0xFF, 0xFF, 0xFF, 0x21, 0xF9, 0x04, 0x01, 0x00, 0x00, 0x00, 0x00, 0x2C, 0x00, 0x00,
          0x00, 0x00, 0x01, 0x00, 0x01, 0x00, 0x00, 0x02, 0x02, 0x44, 0x01, 0x00, 0x3B};
}

class ItemsTest : public SettlementTest {
 protected:
  void SetUp() override {
    SettlementTest::SetUp();
    chat::CreateTalkWindow();
    items::InstallItemHandlers();
    plugin = &InstallFakeItemPlugin(host, dir.path());
    shared::g_bLoggedIn = true;
    shared::g_sItemAccount = QStringLiteral("player1");
    auto& layout = plugin->layout;
    for (int k = 0; k < 15; ++k) {
      layout.box_pos[k][0] = 200 + 60 * (k % 5);
      layout.box_pos[k][1] = 300 + 70 * (k / 5);
    }
    layout.box_anchor[0] = 450;
    layout.box_anchor[1] = 350;
    for (int r = 0; r < 4; ++r) {
      layout.prize_target[r][0] = 100 + 200 * r;
      layout.prize_target[r][1] = 500 - 100 * r;
    }
    layout.label_anchor[0] = 450;
    layout.label_anchor[1] = 200;
    layout.count_timing[0] = 100;
    layout.count_timing[1] = 10;
    layout.box_size[0] = 50;
    layout.box_size[1] = 40;
    layout.prize_size[0] = 30;
    layout.prize_size[1] = 20;
    plugin->boxGif = plugin->prizeGif = TinyGif();
  }
  void TearDown() override {
    items::ResetItemPlugin();
    items::itemHooks = {};
    delete chat::Talk;
    chat::Talk = nullptr;
    SettlementTest::TearDown();
  }

  // Starts the plug-in as the first user information does.
  void StartPlugIn(bool boxes = true) {
    plugin->boxes = boxes ? 1 : 0;
    ASSERT_TRUE(items::InitProps());
    plugin->calls.clear();
  }

  // Moves the test host's clock ms forward, one millisecond at a time, firing
  // the timers that fall due (TimerProp among them).
  void Elapse(int ms) {
    for (int i = 0; i < ms; ++i) {
      host.Advance(1);
      platform::Timer::FireDue();
    }
  }

  // The plug-in's calls whose text starts with prefix.
  std::vector<std::string> Calls(const std::string& prefix) const {
    std::vector<std::string> out;
    std::copy_if(plugin->calls.begin(), plugin->calls.end(), std::back_inserter(out),
                 [&](const std::string& c) { return c.rfind(prefix, 0) == 0; });
    return out;
  }

  FakeItemClient* plugin = nullptr;
};

}  // namespace testsupport
