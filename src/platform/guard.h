#pragma once
// Every call from Qt into the client's own code goes through RunGuarded: a
// run-time error, or the end of the program in a test, must never unwind
// through Qt's event dispatch. The procedure's own guard should have caught a
// run-time error already; one that gets here is logged and the event dropped.
#include <functional>

namespace platform {

// The program ended at once (see Host::EndProgram). Thrown only where the
// process cannot simply end (the test host); it is not a run-time error, so a
// procedure's own guard never catches it.
struct ProgramEnded {};

// Runs f; returns false when it failed with a run-time error, an exception or
// the end of the program.
bool RunGuarded(const char* where, const std::function<void()>& f);

}  // namespace platform
