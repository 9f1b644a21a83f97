#pragma once
// A QFile on a regular file only, opened without waiting (regular_file.h).
#include <QFile>

namespace platform {

// Opens file (its name set) for reading when it names a regular file; false,
// at once, for a missing or unreadable file and for a named pipe, a device
// or a folder, which QFile::open would open (a pipe: wait on) as it is.
bool OpenRegularFileForReading(QFile& file);

}  // namespace platform
