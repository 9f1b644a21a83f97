#pragma once
// Opening a file of the installation or the profile without ever waiting on
// it: a named pipe, a device, a socket or a folder in a file's place is
// refused at once, as if the file were not there, where a plain open would
// wait for the pipe's other end for good.
#include <sys/stat.h>
#include <sys/types.h>

#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

enum class FileOpen { Opened, Missing, NotRegular, Failed };

// Opens path with flags (O_RDONLY, O_WRONLY or O_RDWR, with O_APPEND and the
// like, never O_CREAT) and the stat of what it opened; fd is a descriptor
// that the caller closes when the result is Opened, else -1. The open itself
// never waits: the check is made on the opened descriptor, so nothing can
// take the file's place between the check and the use.
FileOpen OpenRegularFile(const std::filesystem::path& path, int flags, int& fd, struct stat& st);

enum class FileRead { Read, Missing, NotRegular, Failed };

// Reads the whole regular file into bytes; mode gets its permission bits.
FileRead ReadWholeFile(const std::filesystem::path& path, std::string& bytes, mode_t& mode);

// Writes all of bytes to fd, whatever the number of write calls it takes.
bool WriteAll(int fd, std::string_view bytes);

}  // namespace platform
