#include "platform/timer.h"

#include <gtest/gtest.h>

#include "shared/run_time_error.h"
#include "support/spin.h"

using platform::Timer;

TEST(Timer, RunsOnlyWhileEnabledWithAPositiveInterval) {
  Timer t;
  EXPECT_FALSE(t.Running());
  t.SetEnabled(true);
  EXPECT_FALSE(t.Running());  // interval 0
  t.SetInterval(50);
  EXPECT_TRUE(t.Running());
  t.SetInterval(0);
  EXPECT_FALSE(t.Running());
  EXPECT_TRUE(t.Enabled());
  t.SetInterval(20);
  t.SetEnabled(false);
  EXPECT_FALSE(t.Running());
  EXPECT_EQ(t.Interval(), 20);
}

TEST(Timer, FiresItsHandlerAndAFailingHandlerDoesNotEscape) {
  Timer t;
  int ticks = 0;
  t.OnTimer = [&] {
    ++ticks;
    shared::Raise(shared::ErrorNumber::Overflow, "in the handler");
  };
  t.SetInterval(1);
  t.SetEnabled(true);
  EXPECT_TRUE(testsupport::SpinUntil([&] { return ticks >= 2; }));
}
