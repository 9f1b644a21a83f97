#pragma once
// A named pipe in a file's place, and a watch that tells whether a call
// waited on it: a plain open of a pipe waits for the pipe's other end, which
// in the client never comes.
#include <filesystem>
#include <functional>
#include <vector>

namespace testsupport {

// Makes a named pipe at path, which must not exist; false when it could not.
bool MakeNamedPipe(const std::filesystem::path& path);

// Runs call on this thread; true when it returned within a limit far beyond
// what a call that never waits takes. Past the limit the call is set free:
// each of pipes has its other end opened and closed again and again until
// the call returns, so a call that waits on one fails the test instead of
// hanging the test program.
bool ReturnsWithoutWaitingOn(const std::vector<std::filesystem::path>& pipes,
                             const std::function<void()>& call);

}  // namespace testsupport
