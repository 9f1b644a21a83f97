/*
 * Tests for the test host's simulated clock, scripted actions, message boxes and program end, for
 * the guard that stops exceptions at entry points, and for QtHost reading its command line, screen
 * and single-instance lock from the environment. WaitMilliseconds, WaitUntil and RuntimeFolder are
 * called without a host argument.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include "platform/guard.h"
#include "platform/qt_host.h"
#include "platform/runtime_folder.h"
#include "platform/wait.h"
#include "shared/run_time_error.h"
#include "support/test_host.h"

using namespace platform;
using testsupport::TestHost;

TEST(TestHost, DoEventsMovesTheClockAndRunsScriptedActions) {
  TestHost host;
  // Each DoEvents inside a wait moves the clock 10 ms. Since 120 is a multiple of 10, the action
  // fires exactly 120 ms after the start.
  host.doEventsStepMs = 10;
  std::vector<uint32_t> seenAt;
  host.After(120, [&] { seenAt.push_back(host.TickCount()); });
  const uint32_t start = host.TickCount();
  WaitMilliseconds(300);
  ASSERT_EQ(seenAt.size(), 1u);
  EXPECT_EQ(seenAt[0] - start, 120u);
  EXPECT_GE(host.TickCount() - start, 300u);
}

TEST(TestHost, EndProgramIsObservedWithoutUnwindingThroughQt) {
  TestHost host;
  bool flushed = false;
  host.OnEndProgram([&] { flushed = true; });
  bool after = false;
  // As from a Qt entry point: the guard stops the handler, nothing after runs.
  EXPECT_FALSE(RunGuarded("test", [&] {
    // EndProgram runs the OnEndProgram callback and then leaves the lambda by an exception, so
    // "after" is never set. RunGuarded catches it and returns false.
    host.EndProgram(platform::ExitStatus::Left);
    after = true;
  }));
  EXPECT_TRUE(host.ended);
  EXPECT_TRUE(flushed);
  EXPECT_FALSE(after);
}

TEST(TestHost, AWaitStopsWhenAnActionEndsTheProgram) {
  TestHost host;
  host.After(50, [&] { host.EndProgram(platform::ExitStatus::Left); });
  // The condition is never true, so the wait only ends because the action at 50 ms ends the
  // program.
  EXPECT_THROW(WaitUntil([] { return false; }), ProgramEnded);
  EXPECT_TRUE(host.ended);
}

TEST(TestHost, ClockCrossesMidnightAndTheTickCounterWraps) {
  TestHost host;
  // 100 ms before midnight is 86399.9 s. 200 ms later it is 0.1 s into the next day.
  host.SetTimeOfDay(24 * 3600 * 1000 - 100);
  EXPECT_NEAR(host.SecondsSinceMidnight(), 86399.9f, 0.01f);
  const QDate day = host.Now().date();
  host.Advance(200);
  EXPECT_NEAR(host.SecondsSinceMidnight(), 0.1f, 0.001f);
  EXPECT_EQ(host.Now().date(), day.addDays(1));

  // The tick counter sits 16 below its wrap. The 50 ms wait must still time out after the counter
  // passes 0xFFFFFFFF back to small values.
  host.SetTickCount(0xFFFFFFF0u);
  EXPECT_TRUE(WaitUntil([] { return false; }, 50) == false);
  EXPECT_LT(host.TickCount(), 0x100u);  // wrapped, and the wait still ended
}

TEST(TestHost, MessageBoxesAreRecordedAndAnswered) {
  TestHost host;
  // The first box takes the queued vbNo. The OK-only box after it answers vbOK. Each box is
  // recorded with its title.
  host.answers = {vbNo};
  EXPECT_EQ(host.MsgBox(QStringLiteral("q?"), vbYesNo, QStringLiteral("t")), vbNo);
  EXPECT_EQ(host.MsgBox(QStringLiteral("x"), vbOKOnly, QStringLiteral("警告")), vbOK);
  ASSERT_EQ(host.messageBoxes.size(), 2u);
  EXPECT_EQ(host.messageBoxes[1].title, QStringLiteral("警告"));
}

TEST(Guard, RunTimeErrorsStopAtTheGuard) {
  EXPECT_FALSE(RunGuarded("t", [] { shared::Raise(shared::ErrorNumber::SubscriptOutOfRange, "x"); }));
  EXPECT_FALSE(RunGuarded("t", [] { throw std::logic_error("x"); }));
  EXPECT_TRUE(RunGuarded("t", [] {}));
}

TEST(QtHost, CommandLineComesFromTheEnvironmentWhichIsThenCleared) {
  // The constructor reads the command line and unsets the variable.
  qputenv("TABLECLIENT_COMMAND_LINE", "acc$key$127.0.0.1$8000$");
  QtHost host;
  EXPECT_EQ(host.CommandLine(), QStringLiteral("acc$key$127.0.0.1$8000$"));
  EXPECT_FALSE(qEnvironmentVariableIsSet("TABLECLIENT_COMMAND_LINE"));
}

TEST(QtHost, SecondCopyIsRefusedByTheRuntimeLock) {
  QTemporaryDir runtime;
  // The lock lives in a temporary runtime folder. The holder asking again is still not a previous
  // instance, but a second host is.
  qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
  QtHost first;
  EXPECT_FALSE(first.PrevInstance());
  EXPECT_FALSE(first.PrevInstance());  // the holder asks again
  QtHost second;
  EXPECT_TRUE(second.PrevInstance());
}

TEST(QtHost, ScreenCanBeChosenForTryingTheReducedLayout) {
  // The value is width x height x colour depth. It is unset afterwards so later hosts use the real
  // screen.
  qputenv("TABLECLIENT_SCREEN", "800x600x16");
  QtHost host;
  EXPECT_EQ(host.ScreenSize(), QSize(800, 600));
  EXPECT_EQ(host.ColorDepth(), 16);
  qunsetenv("TABLECLIENT_SCREEN");
}

TEST(QtHost, WithoutARuntimeFolderTheUserGetsAFolderOfHisOwn) {
  // The variable is saved and restored afterwards. The fallback folder must have no group or other
  // read or write permission.
  const QByteArray saved = qgetenv("XDG_RUNTIME_DIR");
  qunsetenv("XDG_RUNTIME_DIR");
  const QString folder = RuntimeFolder();
  EXPECT_NE(folder, QDir::tempPath());  // never the shared folder itself
  EXPECT_EQ(QFileInfo(folder).permissions() &
                (QFile::ReadOther | QFile::WriteOther | QFile::ReadGroup | QFile::WriteGroup),
            QFile::Permissions());
  if (!saved.isEmpty()) qputenv("XDG_RUNTIME_DIR", saved);
}
