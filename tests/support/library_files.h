#pragma once
// Broken and decoy copies of shared libraries for the loaders' tests, and
// what the system reports of the libraries a process has mapped.
#include <QList>
#include <QString>

namespace testsupport {

// Writes the first bytes of the file at from to a new file at to (replacing
// any file there, never writing through a link to it); false on failure.
bool WriteCutCopy(const QString& from, const QString& to, qsizetype bytes);
// Copies the file at from to a new file at to, making its folders; false on failure.
bool PlaceCopy(const QString& from, const QString& to);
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
