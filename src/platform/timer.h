#pragma once
// A timer with the original's semantics: it fires every Interval [ms] while
// Enabled; enabling it (again) restarts the count, a new Interval restarts it,
// an Interval of 0 keeps it from firing. Tests call the handler directly.
#include <QTimer>
#include <functional>

namespace platform {

class Timer {
 public:
  Timer();
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;

  bool Enabled() const { return m_enabled; }
  void SetEnabled(bool enabled);
  int Interval() const { return m_interval; }
  void SetInterval(int ms);

  // The handler (TimerBong_Timer and kin), run guarded on each tick.
  std::function<void()> OnTimer;

  // Whether the Qt timer is counting (Enabled with a positive Interval).
  bool Running() const { return m_timer.isActive(); }

 private:
  void Restart();

  QTimer m_timer;
  bool m_enabled = false;
  int m_interval = 0;
};

}  // namespace platform
