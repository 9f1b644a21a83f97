/*
 * Opens a QFile for reading through a descriptor that has been checked to be a regular file.
 */
#include "platform/qt_regular_file.h"

#include <fcntl.h>
#include <unistd.h>

#include "platform/native_path.h"
#include "platform/regular_file.h"

namespace platform {

bool OpenRegularFileForReading(QFile& file) {
  int fd = -1;
  struct stat st {};
  if (OpenRegularFile(NativePath(file.fileName()), O_RDONLY, fd, st) != FileOpen::Opened) return false;
  // If the open fails, the descriptor stays ours, so it is closed below.
  if (file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) return true;
  ::close(fd);
  return false;
}

}  // namespace platform
