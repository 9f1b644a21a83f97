#include "platform/regular_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace platform {

FileOpen OpenRegularFile(const std::filesystem::path& path, int flags, int& fd, struct stat& st) {
  // O_NONBLOCK: a named pipe opens at once (or, to write without a reader,
  // fails with ENXIO, as a socket or a device without a driver does), where
  // it would wait for its other end. O_NOCTTY: a terminal never becomes ours.
  fd = ::open(path.c_str(), flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT) return FileOpen::Missing;
    return errno == ENXIO ? FileOpen::NotRegular : FileOpen::Failed;
  }
  FileOpen result = FileOpen::Opened;
  if (::fstat(fd, &st) != 0) {
    result = FileOpen::Failed;
  } else if (!S_ISREG(st.st_mode)) {
    result = FileOpen::NotRegular;
  } else {
    // A regular file reads and writes as opened without the flag; cleared
    // all the same, so that no file system can answer a read with EAGAIN.
    const int status = ::fcntl(fd, F_GETFL);
    if (status < 0 || ::fcntl(fd, F_SETFL, status & ~O_NONBLOCK) != 0) result = FileOpen::Failed;
  }
  if (result != FileOpen::Opened) {
    ::close(fd);
    fd = -1;
  }
  return result;
}

FileRead ReadWholeFile(const std::filesystem::path& path, std::string& bytes, mode_t& mode) {
  int fd = -1;
  struct stat st {};
  switch (OpenRegularFile(path, O_RDONLY, fd, st)) {
    case FileOpen::Opened:
      break;
    case FileOpen::Missing:
      return FileRead::Missing;
    case FileOpen::NotRegular:
      return FileRead::NotRegular;
    case FileOpen::Failed:
      return FileRead::Failed;
  }
  mode = st.st_mode & 07777;
  bytes.clear();
  bytes.reserve(static_cast<size_t>(st.st_size));  // one buffer, unless the file grows meanwhile
  char chunk[16384];
  for (;;) {
    const ssize_t n = ::read(fd, chunk, sizeof chunk);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      ::close(fd);
      return FileRead::Failed;
    }
    bytes.append(chunk, static_cast<size_t>(n));
  }
  ::close(fd);
  return FileRead::Read;
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

}  // namespace platform
