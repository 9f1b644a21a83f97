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
// For ms [ms] on the millisecond tick clock (the unsigned difference of two
// readings, so a wrap of the clock does no harm); returns at once, without
// processing events, for 0 or less.
void WaitMilliseconds(int ms);
// Waits seconds [s] on the seconds-since-midnight clock while processing
// events; a clock that runs backwards (midnight) ends the wait.
void WaitSeconds(float seconds);
// Blocks the thread for seconds [s] (rounded to whole ms, halves to even);
// nothing else runs meanwhile.
void SleepSeconds(float seconds);

}  // namespace platform
