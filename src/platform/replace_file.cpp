#include "platform/replace_file.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <chrono>
#include <limits>
#include <string>

#include "platform/regular_file.h"

namespace platform {

namespace {

namespace fs = std::filesystem;

std::string TemporaryPrefix(const fs::path& target) { return "." + target.filename().string() + ".tmp-"; }

// A new, empty file beside target that no one else has; -1 when the folder
// cannot take one. Created with 0666, so the umask applies as to any new file.
int CreateTemporaryBeside(const fs::path& target, fs::path& temporary) {
  static unsigned counter = 0;
  const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
  for (int attempt = 0; attempt < 100; ++attempt) {
    const std::string suffix = std::to_string(::getpid()) + "-" +
                               std::to_string(static_cast<unsigned long long>(ticks) % 1000000007ULL) + "-" +
                               std::to_string(++counter);
    temporary = target.parent_path() / (TemporaryPrefix(target) + suffix);
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

// A decimal number of digits alone, at most max.
std::optional<unsigned long long> DecimalField(std::string_view digits, unsigned long long max) {
  unsigned long long value = 0;
  const char* const last = digits.data() + digits.size();
  const auto [ptr, error] = std::from_chars(digits.data(), last, value);
  if (digits.empty() || error != std::errc() || ptr != last || value > max) return std::nullopt;
  return value;
}

// The pid in the name of one of target's temporary files
// ("." + name + ".tmp-<pid>-<ticks>-<counter>"); nullopt for any other name.
std::optional<pid_t> TemporaryFileOwner(const fs::path& target, std::string_view name) {
  const std::string prefix = TemporaryPrefix(target);
  if (!name.starts_with(prefix)) return std::nullopt;
  name.remove_prefix(prefix.size());
  // <pid>-<ticks>-<counter>
  const size_t firstDash = name.find('-');
  const size_t secondDash = name.find('-', firstDash == std::string_view::npos ? name.size() : firstDash + 1);
  if (secondDash == std::string_view::npos) return std::nullopt;
  const auto pid = DecimalField(name.substr(0, firstDash), std::numeric_limits<pid_t>::max());
  const auto ticks = DecimalField(name.substr(firstDash + 1, secondDash - firstDash - 1),
                                  std::numeric_limits<unsigned long long>::max());
  const auto count = DecimalField(name.substr(secondDash + 1), std::numeric_limits<unsigned>::max());
  if (!pid || *pid == 0 || !ticks || !count) return std::nullopt;
  return static_cast<pid_t>(*pid);
}

// The file that a write of path writes: where a symbolic link points (the
// link stays), in a folder named even when it is the current one; nullopt
// when a link cannot be followed.
std::optional<fs::path> WrittenFile(const fs::path& path) {
  std::error_code ec;
  fs::path target = path;
  if (fs::is_symlink(path, ec)) {
    target = fs::weakly_canonical(path, ec);
    if (ec) return std::nullopt;
  }
  if (target.parent_path().empty()) target = fs::path(".") / target;
  return target;
}

// RemoveLeftoverTemporaries for the file a write writes.
void RemoveLeftoverTemporariesOf(const fs::path& target) {
  std::error_code ec;
  for (fs::directory_iterator it(target.parent_path(), ec), end; !ec && it != end; it.increment(ec)) {
    const std::optional<pid_t> owner = TemporaryFileOwner(target, it->path().filename().string());
    if (owner && *owner != ::getpid() && ::kill(*owner, 0) != 0 && errno == ESRCH)
      ::unlink(it->path().c_str());
  }
}

}  // namespace

void RemoveLeftoverTemporaries(const fs::path& path) {
  if (const std::optional<fs::path> target = WrittenFile(path)) RemoveLeftoverTemporariesOf(*target);
}

bool ReplaceFileContents(const fs::path& path, std::string_view bytes, std::optional<mode_t> keepMode) {
  const std::optional<fs::path> written = WrittenFile(path);
  if (!written) return false;
  const fs::path& target = *written;
  // First, so that what they take of a full disk is free for this write.
  RemoveLeftoverTemporariesOf(target);
  fs::path temporary;
  const int fd = CreateTemporaryBeside(target, temporary);
  if (fd < 0) return false;
  bool ok = WriteAll(fd, bytes);
  if (ok && keepMode) ok = ::fchmod(fd, *keepMode) == 0;
  ok = ok && ::fsync(fd) == 0;
  ok = (::close(fd) == 0) && ok;
  ok = ok && ::rename(temporary.c_str(), target.c_str()) == 0;
  if (!ok) {
    ::unlink(temporary.c_str());
    return false;
  }
  // Make the rename itself durable; the new contents are in place either way.
  const int dir = ::open(target.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return true;
}

}  // namespace platform
