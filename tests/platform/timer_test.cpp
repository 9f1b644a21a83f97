/*
 * Tests Timer: it runs only when enabled with a positive interval, a handler that raises does not
 * stop it, and on the TestHost ticks come only while DoEvents is processed. The counts fit one
 * millisecond of host clock per DoEvents call. A handler that waits is not re-entered, and a
 * handler may destroy another timer before that timer fires.
 */
#include "platform/timer.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <memory>

#include "shared/run_time_error.h"
#include "support/test_host.h"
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
  // Two ticks show the timer keeps firing after its handler raised the first time.
  EXPECT_TRUE(testsupport::SpinUntil([&] { return ticks >= 2; }));
}

TEST(Timer, OnTheTestHostEnabledTimersFireAsItsClockMoves) {
  testsupport::TestHost host;
  Timer slow, fast;
  int slowTicks = 0, fastTicks = 0;
  slow.OnTimer = [&] { ++slowTicks; };
  fast.OnTimer = [&] { ++fastTicks; };
  slow.SetInterval(20);
  slow.SetEnabled(true);
  fast.SetInterval(5);
  EXPECT_TRUE(slow.Running());
  for (int i = 0; i < 19; ++i) host.DoEvents();
  EXPECT_EQ(slowTicks, 0);
  host.DoEvents();
  EXPECT_EQ(slowTicks, 1);
  // Forty more calls reach 60 ms, adding ticks at 40 and 60.
  for (int i = 0; i < 40; ++i) host.DoEvents();
  EXPECT_EQ(slowTicks, 3);
  EXPECT_EQ(fastTicks, 0);  // never enabled
  // Enabling again restarts the count; disabling stops it.
  for (int i = 0; i < 10; ++i) host.DoEvents();
  slow.SetEnabled(true);
  // Enabling again restarted the count at 70 ms, so 19 more calls reach 89 ms with no tick, where
  // the old schedule would have fired at 80.
  for (int i = 0; i < 19; ++i) host.DoEvents();
  EXPECT_EQ(slowTicks, 3);
  slow.SetEnabled(false);
  for (int i = 0; i < 100; ++i) host.DoEvents();
  EXPECT_EQ(slowTicks, 3);
  // Moving the clock without processing messages fires nothing until then.
  slow.SetEnabled(true);
  host.Advance(500);
  EXPECT_EQ(slowTicks, 3);
  host.DoEvents();
  // One DoEvents after the 500 ms jump fires once, not once per missed interval.
  EXPECT_EQ(slowTicks, 4);
}

TEST(Timer, AHandlerThatWaitsIsNotEnteredAgainButOtherTimersRunInItsWait) {
  testsupport::TestHost host;
  Timer outer, inner;
  int outerTicks = 0, innerTicks = 0;
  inner.OnTimer = [&] { ++innerTicks; };
  outer.OnTimer = [&] {
    ++outerTicks;
    for (int i = 0; i < 100; ++i) host.DoEvents();  // a wait inside the handler
  };
  outer.SetInterval(10);
  inner.SetInterval(20);
  outer.SetEnabled(true);
  inner.SetEnabled(true);
  for (int i = 0; i < 10; ++i) host.DoEvents();
  EXPECT_EQ(outerTicks, 1);
  // Outer fires at 10 ms and its handler runs 100 more calls to 110 ms; outer stays at one tick
  // although its interval passed many times meanwhile.
  EXPECT_EQ(innerTicks, 5);  // at 20, 40, 60, 80 and 100 ms inside the wait
}

TEST(Timer, AHandlerMayStopOrDestroyAnotherTimer) {
  testsupport::TestHost host;
  auto victim = std::make_unique<Timer>();
  int victimTicks = 0;
  victim->OnTimer = [&] { ++victimTicks; };
  Timer killer;
  killer.OnTimer = [&] { victim.reset(); };
  killer.SetInterval(5);
  victim->SetInterval(10);
  killer.SetEnabled(true);
  victim->SetEnabled(true);
  // Killer fires at 5 ms and resets victim before victim's first tick at 10 ms.
  for (int i = 0; i < 20; ++i) host.DoEvents();
  EXPECT_EQ(victim, nullptr);
  EXPECT_EQ(victimTicks, 0);
}
