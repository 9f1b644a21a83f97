#pragma once
// Waits that keep the program responsive: each loops over Host::DoEvents, so
// timers, socket events, user input and lobby messages run inside the wait.
// Callers must expect the shared state to change across one.
#include <functional>

namespace platform {

// Until done() holds, with no time limit.
void WaitUntil(const std::function<bool()>& done);
// Until done() holds or ms [ms] have passed on the tick clock; true when done.
bool WaitUntil(const std::function<bool()>& done, int ms);
// For ms [ms] on the tick clock.
void WaitMs(int ms);

}  // namespace platform
