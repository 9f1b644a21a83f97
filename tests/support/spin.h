#pragma once
// The one way a test waits for something that happens outside its control
// (a socket, another process, a thread): Qt's events run until a condition
// holds. A test never waits out a time to show that something did not
// happen; it waits for an event that comes after it.
#include <functional>

namespace testsupport {

// Far beyond what any awaited event takes, even in the sanitizer build on a
// busy machine; reached only when the test fails.
constexpr int kSpinLimitMs = 30000;

// Processes Qt's events of the calling thread until done() holds or limitMs
// [ms] pass; whether done() held. done() is checked at least every few
// milliseconds, also when no event comes.
bool SpinUntil(const std::function<bool()>& done, int limitMs = kSpinLimitMs);

}  // namespace testsupport
