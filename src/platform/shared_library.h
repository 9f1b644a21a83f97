#pragma once
// A shared library of the installation, loaded from exactly the path named
// and only once it is checked as a whole ELF file (elf_file_check.h). Qt's
// own loader would try other files first (CPU-level subfolders such as
// haswell/ beside the named one), so the file loaded could be another than
// the one checked and named in the log.
#include <QString>

#include "platform/elf_file_check.h"

namespace platform {

class SharedLibrary {
 public:
  // Now binds every symbol at the load, so a library that needs one that is
  // not there fails the load instead of a call.
  enum class Binding { Lazy, Now };

  explicit SharedLibrary(QString path) : m_path(std::move(path)) {}
  // Like QLibrary, leaves the library loaded: code from it may still be in use.
  ~SharedLibrary() = default;
  SharedLibrary(const SharedLibrary&) = delete;
  SharedLibrary& operator=(const SharedLibrary&) = delete;

  // Checks the file, then loads it; false with ErrorString() set.
  bool Load(Binding binding);
  // The exported symbol's address; null when there is none or nothing is loaded.
  void* Resolve(const char* symbol) const;
  void Unload();

  QString FileName() const { return m_path; }
  // What the last Load found of the file: Whole when the system's loader
  // itself refused it.
  ElfFileCheck FileCheck() const { return m_check; }
  // Why the last Load failed, naming the file.
  QString ErrorString() const { return m_error; }
  // The file the system loaded, as its loader names it; empty when none is loaded.
  QString LoadedFile() const;

 private:
  QString m_path;
  ElfFileCheck m_check = ElfFileCheck::Whole;
  QString m_error;
  void* m_handle = nullptr;
};

}  // namespace platform
