#include "platform/wait.h"

#include "platform/host.h"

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

void WaitMs(int ms) {
  WaitUntil([] { return false; }, ms);
}

}  // namespace platform
