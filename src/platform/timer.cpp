/*
 * Wraps a QTimer in Timer's enabled and interval state. Every change goes through Restart, which
 * either starts the QTimer or, on the host clock, notes the start tick that FireDue compares
 * against. A single registry lists all live timers, so FireDue can walk them and Fire can tell
 * whether its handler destroyed its own timer.
 */
#include "platform/timer.h"

#include <algorithm>
#include <vector>

#include "platform/guard.h"
#include "platform/host.h"

namespace platform {

namespace {
// Read only in Restart, so switching it affects each timer at its next restart.
bool g_useHostClock = false;

// Every live timer, for FireDue.
std::vector<Timer*>& AllTimers() {
  static std::vector<Timer*> timers;
  return timers;
}

bool IsAlive(const Timer* timer) {
  return std::find(AllTimers().begin(), AllTimers().end(), timer) != AllTimers().end();
}
}  // namespace

Timer::Timer() {
  m_timer.setTimerType(Qt::PreciseTimer);
  QObject::connect(&m_timer, &QTimer::timeout, [this] { Fire(); });
  AllTimers().push_back(this);
}

Timer::~Timer() { std::erase(AllTimers(), this); }

void Timer::SetEnabled(bool enabled) {
  m_enabled = enabled;
  Restart();
}

void Timer::SetInterval(int ms) {
  // A negative interval clamps to 0, which Restart treats as not counting.
  m_interval = ms < 0 ? 0 : ms;
  Restart();
}

bool Timer::Running() const { return m_onHostClock || m_timer.isActive(); }

void Timer::Restart() {
  m_timer.stop();
  m_onHostClock = false;
  if (!m_enabled || m_interval <= 0) return;
  if (g_useHostClock) {
    m_onHostClock = true;
    m_lastTick = CurrentHost().TickCount();
  } else {
    m_timer.start(m_interval);
  }
}

void Timer::Fire() {
  // A tick that arrives while the handler waits inside DoEvents is dropped, not queued.
  if (m_firing) return;
  m_firing = true;
  RunGuarded("Timer", [this] {
    if (OnTimer) OnTimer();
  });
  if (IsAlive(this)) m_firing = false;  // the handler may have destroyed its own timer
}

void Timer::UseHostClock(bool on) { g_useHostClock = on; }

void Timer::FireDue() {
  // Works on a copy because handlers may create or destroy timers while the loop runs.
  const std::vector<Timer*> due = AllTimers();
  for (Timer* timer : due) {
    // An earlier handler may have destroyed or stopped this one.
    if (!IsAlive(timer)) continue;
    if (!timer->m_onHostClock || timer->m_firing) continue;
    const uint32_t now = CurrentHost().TickCount();
    // For example, a last tick of 0xFFFFFFF0 and now 0x10 give 32, so the wrap does no harm.
    if (now - timer->m_lastTick < static_cast<uint32_t>(timer->m_interval)) continue;
    timer->m_lastTick = now;
    timer->Fire();
  }
}

}  // namespace platform
