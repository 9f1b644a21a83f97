#include "platform/timer.h"

#include "platform/guard.h"

namespace platform {

Timer::Timer() {
  m_timer.setTimerType(Qt::PreciseTimer);
  QObject::connect(&m_timer, &QTimer::timeout, [this] {
    RunGuarded("Timer", [this] {
      if (OnTimer) OnTimer();
    });
  });
}

void Timer::SetEnabled(bool enabled) {
  m_enabled = enabled;
  Restart();
}

void Timer::SetInterval(int ms) {
  m_interval = ms < 0 ? 0 : ms;
  Restart();
}

void Timer::Restart() {
  m_timer.stop();
  if (m_enabled && m_interval > 0) m_timer.start(m_interval);
}

}  // namespace platform
