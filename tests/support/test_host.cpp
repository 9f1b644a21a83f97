/*
 * Stands in for the platform host so tests control message-box answers, the clock, timers and
 * program end. The clock is a single elapsed count that Advance, Sleep and DoEvents move;
 * TickCount, SecondsSinceMidnight and Now derive from it plus adjustable offsets. After queues
 * actions on that clock, and RunDue runs them as it passes their time. DoEvents also fires
 * platform timers, so waits in the code under test progress.
 */
#include "support/test_host.h"

#include <QCoreApplication>
#include <stdexcept>

#include "platform/guard.h"
#include "platform/timer.h"

namespace testsupport {

namespace {
// A wait whose condition never comes true would hang the test run.
constexpr int kMaxDoEvents = 20'000'000;
// 86,400,000 ms.
constexpr int kDayMs = 24 * 3600 * 1000;
}  // namespace

TestHost::TestHost() {
  platform::SetHost(this);
  platform::Timer::UseHostClock(true);
}
TestHost::~TestHost() {
  platform::Timer::UseHostClock(false);
  platform::SetHost(nullptr);
}

int TestHost::MsgBox(const QString& prompt, int style, const QString& title) {
  messageBoxes.push_back({prompt, style, title});
  if (answers.empty()) return platform::vbOK;
  const int answer = answers.front();
  answers.pop_front();
  return answer;
}

void TestHost::EndProgram(platform::ExitStatus status) {
  ended = true;
  endStatus = status;
  RunBeforeEnd();
  throw platform::ProgramEnded{};
}

// Unsigned arithmetic wraps as a real tick count would: base 1,000,000 after 500 ms reads
// 1,000,500.
uint32_t TestHost::TickCount() { return m_tickBase + static_cast<uint32_t>(m_elapsedMs); }

float TestHost::SecondsSinceMidnight() {
  // Starting at 10:00 (36,000,000 ms), 15 hours later gives 90,000,000 % 86,400,000 = 3,600,000,
  // that is 3600 s.
  const uint64_t ms = (m_dayStartMs + m_elapsedMs) % kDayMs;
  return static_cast<float>(ms) / 1000.0f;
}

QDateTime TestHost::Now() {
  const uint64_t total = m_dayStartMs + m_elapsedMs;
  // Whole days past the start carry into the date.
  return QDateTime(m_date.addDays(static_cast<qint64>(total / kDayMs)),
                   QTime::fromMSecsSinceStartOfDay(static_cast<int>(total % kDayMs)));
}

void TestHost::Advance(int ms) {
  // Negative lengths count as zero, so the clock never goes back.
  m_elapsedMs += static_cast<uint64_t>(std::max(0, ms));
  RunDue();
}

void TestHost::SetTimeOfDay(int msSinceMidnight) {
  // Picks a start so that start plus elapsed lands on the wanted time; two days added keep the sum
  // non-negative. Elapsed 5000, wanted 1000: start 86,396,000, and (86,396,000 + 5000) % day =
  // 1000.
  m_dayStartMs = static_cast<int>(
      (msSinceMidnight - static_cast<int64_t>(m_elapsedMs % kDayMs) + 2LL * kDayMs) % kDayMs);
}

// Wrapping subtraction makes base plus elapsed equal tick.
void TestHost::SetTickCount(uint32_t tick) { m_tickBase = tick - static_cast<uint32_t>(m_elapsedMs); }

void TestHost::DoEvents() {
  // Ends a wait that would otherwise loop forever.
  if (++doEventsCount > kMaxDoEvents) throw std::runtime_error("DoEvents loop never ended");
  Advance(doEventsStepMs);
  platform::Timer::FireDue();
  if (processQtEvents) QCoreApplication::processEvents();
  // A guard inside Qt's dispatch swallowed the end; stop the waiting code too.
  if (ended) throw platform::ProgramEnded{};
}

void TestHost::After(int ms, std::function<void()> action) {
  m_actions.push_back({m_elapsedMs + static_cast<uint64_t>(std::max(0, ms)), std::move(action)});
}

void TestHost::RunDue() {
  // Scanning restarts after each run, so actions an action adds, or due ones it leaves, are still
  // run in this call.
  for (size_t i = 0; i < m_actions.size();) {
    if (m_actions[i].atMs <= m_elapsedMs) {
      auto run = std::move(m_actions[i].run);
      m_actions.erase(m_actions.begin() + static_cast<long>(i));
      run();
      i = 0;  // the action may have added others
    } else {
      ++i;
    }
  }
}

// Unlike Advance, moves the clock without running due actions.
void TestHost::Sleep(int ms) {
  sleeps.push_back(ms);
  m_elapsedMs += static_cast<uint64_t>(std::max(0, ms));
}

float TestHost::Rnd() { return std::uniform_real_distribution<float>(0.0f, 1.0f)(random); }

bool TestHost::OpenUrl(const QString& url) {
  openedUrls.push_back(url);
  return true;
}

}  // namespace testsupport
