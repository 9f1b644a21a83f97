// A write of an INI file removes the temporary files that writers killed
// during a rewrite left beside it, and nothing else: never the file of a
// writer still at work, nor a file of another name.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <set>
#include <string>

#include "platform/profile.h"

namespace fs = std::filesystem;
using platform::ProfileWriteBatch;
using platform::WritePrivateProfileString;

namespace {

// A process that runs until this ends: a writer still at work.
class RunningProcess {
 public:
  RunningProcess() {
    int ends[2];
    if (::pipe(ends) != 0) throw std::runtime_error("no pipe");
    m_pid = ::fork();
    if (m_pid == 0) {
      ::close(ends[1]);
      char c;
      while (::read(ends[0], &c, 1) < 0) {
      }
      ::_exit(0);
    }
    ::close(ends[0]);
    m_end = ends[1];
  }
  ~RunningProcess() {
    ::close(m_end);  // the child reads the end of the pipe and goes
    ::waitpid(m_pid, nullptr, 0);
  }
  RunningProcess(const RunningProcess&) = delete;
  RunningProcess& operator=(const RunningProcess&) = delete;
  pid_t Pid() const { return m_pid; }

 private:
  pid_t m_pid = -1;
  int m_end = -1;
};

// Rewrites the file in a child process that the system kills part-way
// through writing its temporary file (the file size limit's signal), as a
// kill during a rewrite does; the child's pid, which runs no more.
pid_t RewriteKilledPartWay(const fs::path& file) {
  const pid_t pid = ::fork();
  if (pid == 0) {
    const struct rlimit noCore { 0, 0 };
    ::setrlimit(RLIMIT_CORE, &noCore);
    const struct rlimit small { 16, 16 };
    ::setrlimit(RLIMIT_FSIZE, &small);
    ::signal(SIGXFSZ, SIG_DFL);
    WritePrivateProfileString("a", "k", std::string(4096, 'x'), file);
    ::_exit(0);
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << status;
  return pid;
}

std::set<std::string> Names(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
  return names;
}

std::optional<std::string> Contents(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

TEST(LeftoverTemporaries, AWriteRemovesThoseOfKilledWritersOnly) {
  const std::string before = "[a]\nk=1\n";
  const struct {
    const char* what;
    std::function<void(const fs::path& file)> write;
  } cases[] = {
      {"a rewrite",
       [](const fs::path& file) { EXPECT_TRUE(WritePrivateProfileString("a", "k", "2", file)); }},
      {"an append",
       [](const fs::path& file) {
         const ProfileWriteBatch batch(file);
         EXPECT_TRUE(WritePrivateProfileString("juNum:1", "count( 0 )", "3", file));
       }},
  };
  const RunningProcess writer;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    QTemporaryDir wantDir;
    const fs::path want = fs::path(wantDir.path().toStdString()) / "info.vk";
    std::ofstream(want, std::ios::binary) << before;
    c.write(want);

    QTemporaryDir dir;
    const fs::path folder = dir.path().toStdString();
    const fs::path file = folder / "info.vk";
    std::ofstream(file, std::ios::binary) << before;
    const pid_t killed = RewriteKilledPartWay(file);
    std::set<std::string> leftovers = Names(folder);
    leftovers.erase("info.vk");
    ASSERT_EQ(leftovers.size(), 1u);
    ASSERT_TRUE(leftovers.begin()->starts_with(".info.vk.tmp-" + std::to_string(killed) + "-"));
    EXPECT_EQ(Contents(file), before);  // the kill left the file itself whole

    const std::string dead = std::to_string(killed);
    const std::set<std::string> staying = {
        "info.vk",
        ".info.vk.tmp-" + std::to_string(writer.Pid()) + "-12-1",  // a writer at work
        ".info.vk.tmp-" + std::to_string(::getpid()) + "-12-1",    // this process's
        ".other.vk.tmp-" + dead + "-12-1",                         // another file's
        ".info.vk.tmp-" + dead + "-12",
        ".info.vk.tmp-" + dead + "-12-1.bak",
        ".info.vk.tmp-" + dead + "-12-x",
        "info.vk.tmp-" + dead + "-12-1",
    };
    for (const std::string& name : staying)
      if (name != "info.vk") std::ofstream(folder / name) << "x";

    c.write(file);
    EXPECT_EQ(Names(folder), staying);
    EXPECT_EQ(Contents(file), Contents(want));
  }
}
