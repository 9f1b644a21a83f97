#pragma once
// Whether a file of the installation is a whole shared library, checked
// before the system loader maps it. The loader maps each loadable segment as
// the headers describe it, and the first touch of a page past the end of a
// cut file kills the process (SIGBUS) instead of failing the load: a library
// cut short by a broken copy or a full disk must fail here.
#include <filesystem>

namespace platform {

enum class ElfFileCheck {
  Whole,
  Missing,       // no file at the path
  Unreadable,    // cannot be opened or read
  NotRegular,    // a folder, a pipe, a device...
  NotElf,        // no ELF header
  OtherKind,     // another class, byte order or version, or no shared library
  OtherMachine,  // a library built for another machine
  HeadersCut,    // the program header or section table reaches past the end of the file
  SegmentCut,    // a segment's bytes reach past the end of the file
};
// A short text for the log: "<path> is no library: <name>".
const char* ElfFileCheckName(ElfFileCheck check);

// Reads the headers of the file at path without blocking (a named pipe is
// NotRegular, never waited on) and checks that every part they name lies
// inside the file.
ElfFileCheck CheckElfFile(const std::filesystem::path& path);

}  // namespace platform
