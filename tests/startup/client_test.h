#pragma once
// The fixtures of the start-up tests. StartupWindowsTest: the windows of
// WindowsTest, created by the start-up with the handlers it installs, as
// before the start-up runs. ClientTest: the same after the start-up's tables
// and layouts, with the lobby's default title.
#include "startup/form_load.h"
#include "support/windows_test.h"

namespace testsupport {

class StartupWindowsTest : public WindowsTest {
 protected:
  void CreateWindows() override { startup::CreateWindows(); }
};

class ClientTest : public StartupWindowsTest {
 protected:
  void SetUp() override {
    StartupWindowsTest::SetUp();
    LayOut();
  }
};

}  // namespace testsupport
