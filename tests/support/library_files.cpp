/*
 * Makes cut, relocated and machine-altered copies of a library for the loaders' tests, and checks
 * whether this process has a file mapped. PlaceCopyForMachine builds on PlaceCopy, which builds on
 * WriteCutCopy.
 */
#include "support/library_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cstddef>

namespace testsupport {

bool WriteCutCopy(const QString& from, const QString& to, qsizetype bytes) {
  QFile source(from);
  if (!source.open(QIODevice::ReadOnly)) return false;
  QFile::remove(to);  // the copy may be a hard link to a build's file
  QFile target(to);
  return target.open(QIODevice::WriteOnly) &&
         target.write(source.read(bytes)) == std::min(bytes, source.size());
}

bool PlaceCopy(const QString& from, const QString& to) {
  return QDir().mkpath(QFileInfo(to).path()) && WriteCutCopy(from, to, QFileInfo(from).size());
}

bool PlaceCopyForMachine(const QString& from, const QString& to, uint16_t machine) {
  // The field lies at the same offset in 32- and 64-bit headers, in the
  // file's own byte order: this system's, for a library built here.
  static_assert(offsetof(Elf32_Ehdr, e_machine) == offsetof(Elf64_Ehdr, e_machine));
  if (!PlaceCopy(from, to)) return false;
  QFile file(to);
  // The size check keeps the seek inside a full 64-bit header, even for a smaller 32-bit one. The
  // value is written in this system's byte order.
  return file.open(QIODevice::ReadWrite) && file.size() >= qsizetype{sizeof(Elf64_Ehdr)} &&
         file.seek(offsetof(Elf64_Ehdr, e_machine)) &&
         file.write(reinterpret_cast<const char*>(&machine), sizeof machine) == sizeof machine;
}

QList<qsizetype> CutPoints(qsizetype size) {
  // For a size of 1000 the loop adds 20, 41, 62 and so on, stepping size/50+1. A size below 50
  // steps by 1 from 0, which takes every offset. Offsets at or past size are dropped, and the rest
  // are sorted and deduplicated.
  QList<qsizetype> cuts = {0, 4, 63, 64, 200, 10000, size / 2, size - 1};
  for (qsizetype at = size / 50; at < size; at += size / 50 + 1) cuts << at;
  cuts.removeIf([size](qsizetype at) { return at >= size; });
  std::sort(cuts.begin(), cuts.end());
  cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());
  return cuts;
}

bool ProcessMaps(const QString& path) {
  QFile maps(QStringLiteral("/proc/self/maps"));
  if (!maps.open(QIODevice::ReadOnly)) return false;
  const QByteArray name = QFile::encodeName(QFileInfo(path).absoluteFilePath());
  for (const QByteArray& line : maps.readAll().split('\n'))
    if (line.endsWith(" " + name)) return true;
  return false;
}

QStringList DecoyFolders() {
  return {QStringLiteral("haswell"), QStringLiteral("glibc-hwcaps/x86-64-v3"),
          QStringLiteral("glibc-hwcaps/x86-64-v2"), QStringLiteral("tls"), QStringLiteral("x86_64")};
}

}  // namespace testsupport
