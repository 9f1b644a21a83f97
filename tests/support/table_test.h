#pragma once
// The fixture most tests start from: the shared state as at process start,
// the test host and the in-memory lobby link installed.
#include <gtest/gtest.h>

#include "shared/table_state.h"
#include "support/fake_lobby_link.h"
#include "support/test_host.h"

namespace testsupport {

class TableTest : public ::testing::Test {
 protected:
  void SetUp() override {
    shared::ResetTableState();
    platform::SetLobbyLink(&lobby);
  }
  void TearDown() override { platform::SetLobbyLink(nullptr); }
  TestHost host;
  FakeLobbyLink lobby;
};

}  // namespace testsupport
