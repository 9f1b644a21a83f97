#pragma once
// A timer with the original's semantics: it fires every Interval [ms] while
// Enabled; enabling it (again) restarts the count, a new Interval restarts it,
// an Interval of 0 keeps it from firing; a handler that is still running (in
// a wait) is not entered again. In the program a QTimer drives it. A test
// host drives every timer from its own clock instead (UseHostClock): its
// message processing calls FireDue, so a test runs timers, and the waits
// that depend on them, without wall-clock time.
#include <QTimer>
#include <cstdint>
#include <functional>

namespace platform {

class Timer {
 public:
  Timer();
  ~Timer();
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;

  bool Enabled() const { return m_enabled; }
  void SetEnabled(bool enabled);
  int Interval() const { return m_interval; }
  void SetInterval(int ms);

  // The handler (TimerBong_Timer and kin), run guarded on each tick.
  std::function<void()> OnTimer;

  // Whether the timer is counting (Enabled with a positive Interval).
  bool Running() const;

  // Timers started from now on count on the host's tick clock, not on Qt's.
  static void UseHostClock(bool on);
  // Fires once every counting timer whose Interval has passed on the host's
  // tick clock since it started or last fired. The test host's DoEvents
  // calls it.
  static void FireDue();

 private:
  void Restart();
  void Fire();

  QTimer m_timer;
  bool m_enabled = false;
  int m_interval = 0;
  bool m_onHostClock = false;  // counting on the host's clock
  uint32_t m_lastTick = 0;     // host tick of the start or the last firing
  bool m_firing = false;
};

}  // namespace platform
