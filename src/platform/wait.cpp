/*
 * Waits that process events on the current host's clocks. Both forms of WaitUntil poll done()
 * between DoEvents calls. WaitMilliseconds reuses the timed form, and WaitSeconds reads the
 * seconds-since-midnight clock.
 */
#include "platform/wait.h"

#include "platform/host.h"
#include "shared/vb_number.h"

namespace platform {

void WaitUntil(const std::function<bool()>& done) {
  Host& host = CurrentHost();
  while (!done()) host.DoEvents();
}

bool WaitUntil(const std::function<bool()>& done, int ms) {
  Host& host = CurrentHost();
  const uint32_t start = host.TickCount();
  while (!done()) {
    // Unsigned difference: correct across the tick counter's wrap.
    if (host.TickCount() - start >= static_cast<uint32_t>(ms)) return false;
    host.DoEvents();
  }
  return true;
}

void WaitMilliseconds(int ms) {
  if (ms <= 0) return;
  // A predicate that never holds turns the bounded wait into a plain timed wait.
  WaitUntil([] { return false; }, ms);
}

void WaitSeconds(float seconds) {
  Host& host = CurrentHost();
  const float start = host.SecondsSinceMidnight();
  for (;;) {
    const float now = host.SecondsSinceMidnight();
    if (now < start) return;  // past midnight: counts as elapsed
    // The test is strictly greater, so a wait of 0 seconds still runs DoEvents until the clock
    // advances.
    if (now - start > seconds) return;
    host.DoEvents();
  }
}

// Converted to whole milliseconds by CLng before the host's Sleep.
void SleepSeconds(float seconds) { CurrentHost().Sleep(shared::CLng(static_cast<double>(seconds) * 1000.0)); }

}  // namespace platform
