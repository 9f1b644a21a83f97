#include "support/spin.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTimer>

namespace testsupport {

namespace {
// Wakes the wait for conditions that no event announces (a child process, a
// socket buffer, another thread's flag).
constexpr int kWakeMs = 5;
}  // namespace

bool SpinUntil(const std::function<bool()>& done, int limitMs) {
  const QDeadlineTimer limit(limitMs);
  QTimer wake;
  wake.start(kWakeMs);
  while (!done()) {
    if (limit.hasExpired()) return false;
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  }
  return true;
}

}  // namespace testsupport
