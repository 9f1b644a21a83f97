#pragma once
// The fixture most tests start from: the shared state as at process start
// and the test host installed.
#include <gtest/gtest.h>

#include "shared/table_state.h"
#include "support/test_host.h"

namespace testsupport {

class TableTest : public ::testing::Test {
 protected:
  void SetUp() override { shared::ResetTableState(); }
  TestHost host;
};

}  // namespace testsupport
