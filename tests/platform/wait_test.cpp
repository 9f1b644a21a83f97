/*
 * Tests the waits on the TestHost, which records sleeps and counts DoEvents calls. SleepSeconds
 * sleeps in whole milliseconds without handling events, WaitSeconds handles events until just past
 * its time, even across midnight, and WaitMilliseconds of zero or less handles nothing.
 */
#include "platform/wait.h"

#include <gtest/gtest.h>

#include "support/test_host.h"

using namespace platform;
using testsupport::TestHost;

TEST(Waits, SleepSecondsBlocksForWholeMilliseconds) {
  TestHost host;
  SleepSeconds(2);
  SleepSeconds(0.0025f);  // 2.5 ms: halves to even
  EXPECT_EQ(host.sleeps, (std::vector<int>{2000, 2}));
  EXPECT_EQ(host.doEventsCount, 0);
}

TEST(Waits, WaitSecondsHandlesEventsAndEndsJustAfterTheTime) {
  TestHost host;
  host.doEventsStepMs = 10;
  bool timerRan = false;
  host.After(200, [&] { timerRan = true; });
  const uint64_t start = host.ElapsedMs();
  WaitSeconds(0.4f);
  EXPECT_TRUE(timerRan);
  EXPECT_GT(host.ElapsedMs() - start, 400u);
  // With 10 ms steps this bound lets the wait end up to two steps late.
  EXPECT_LE(host.ElapsedMs() - start, 420u);
}

TEST(Waits, AWaitBegunBeforeMidnightEndsAfterIt) {
  TestHost host;
  host.doEventsStepMs = 10;
  // 100 ms before midnight; the wait is expected to end within 110 ms, eleven 10 ms steps, instead
  // of lasting five seconds.
  host.SetTimeOfDay(24 * 3600 * 1000 - 100);
  const uint64_t start = host.ElapsedMs();
  WaitSeconds(5);
  EXPECT_LE(host.ElapsedMs() - start, 110u);
}

TEST(Waits, WaitMillisecondsOfZeroOrLessProcessesNothing) {
  TestHost host;
  for (int ms : {0, -1, -32768}) {
    WaitMilliseconds(ms);
    EXPECT_EQ(host.doEventsCount, 0) << ms;
  }
  WaitMilliseconds(37);
  EXPECT_GE(host.ElapsedMs(), 37u);
}
