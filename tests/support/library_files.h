#pragma once
// Broken and decoy copies of shared libraries for the loaders' tests, and
// what the system reports of the libraries a process has mapped.
#include <elf.h>

#include <QList>
#include <QString>
#include <cstdint>

namespace testsupport {

// Writes the first bytes of the file at from to a new file at to (replacing
// any file there, never writing through a link to it); false on failure.
bool WriteCutCopy(const QString& from, const QString& to, qsizetype bytes);
// Copies the file at from to a new file at to, making its folders; false on failure.
bool PlaceCopy(const QString& from, const QString& to);
// A machine other than this build's, for copies of a library built elsewhere.
#if defined(__aarch64__)
inline constexpr uint16_t kOtherMachine = EM_X86_64;
#else
inline constexpr uint16_t kOtherMachine = EM_AARCH64;
#endif

// Copies the file at from to a new file at to, making its folders, with the
// machine in its ELF header (e_machine) set to machine; false on failure.
bool PlaceCopyForMachine(const QString& from, const QString& to, uint16_t machine);
// Places where a copy of a library of size bytes is cut: inside its header,
// its program headers, its segments and its section table, and at every
// step of about a fiftieth of it.
QList<qsizetype> CutPoints(qsizetype size);
// Whether this process has the file at path mapped (its /proc maps name it).
bool ProcessMaps(const QString& path);

// Folders beside a library where a loader that searches instead of taking the
// path as it stands could find another copy first (CPU-level and hardware
// capability subfolders).
QStringList DecoyFolders();

}  // namespace testsupport
