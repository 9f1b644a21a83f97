#include "support/named_pipe.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <csignal>
#include <mutex>
#include <thread>

namespace testsupport {

namespace {

using namespace std::chrono_literals;

// A read or write of a small file that never waits takes microseconds, also
// in the sanitizer build; only a call that waits on a pipe comes near this.
constexpr auto kReturnLimit = 10s;
// How often a call past the limit is offered the pipes' other end.
constexpr auto kFreeEvery = 10ms;

// Opening for reading and writing at once never waits, and counts as both
// ends: a reader waiting in its open goes on (and then reads the end of the
// file once this end is closed again), and so does a writer (whose write then
// fails with EPIPE, as SIGPIPE is ignored meanwhile).
void OfferOtherEnds(const std::vector<std::filesystem::path>& pipes) {
  for (const std::filesystem::path& pipe : pipes) {
    const int fd = ::open(pipe.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    if (fd >= 0) ::close(fd);
  }
}

}  // namespace

bool MakeNamedPipe(const std::filesystem::path& path) { return ::mkfifo(path.c_str(), 0644) == 0; }

bool ReturnsWithoutWaitingOn(const std::vector<std::filesystem::path>& pipes,
                             const std::function<void()>& call) {
  std::mutex mutex;
  std::condition_variable returned;
  bool done = false;
  bool late = false;
  const auto oldHandler = std::signal(SIGPIPE, SIG_IGN);
  std::thread watch([&] {
    std::unique_lock lock(mutex);
    if (returned.wait_for(lock, kReturnLimit, [&] { return done; })) return;
    late = true;
    while (!done) {
      lock.unlock();
      OfferOtherEnds(pipes);
      lock.lock();
      returned.wait_for(lock, kFreeEvery, [&] { return done; });
    }
  });
  call();
  {
    const std::lock_guard lock(mutex);
    done = true;
  }
  returned.notify_all();
  watch.join();
  std::signal(SIGPIPE, oldHandler);
  return !late;
}

}  // namespace testsupport
