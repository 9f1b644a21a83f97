#pragma once
// The chat fixture with the settings windows gone again after each test.
#include "chat_test.h"
#include "settings/dialect_list.h"
#include "settings/settings_dialog.h"

namespace testsupport {

class SettingsTest : public ChatTest {
 protected:
  void SetUp() override {
    ChatTest::SetUp();
    deleteMore = [] {
      delete settings::VosSet;
      settings::VosSet = nullptr;
      delete settings::FrmDialect;
      settings::FrmDialect = nullptr;
      delete settings::frmTiShi;
      settings::frmTiShi = nullptr;
    };
  }
};

}  // namespace testsupport
