/*
 * Picks the private folder that holds the lobby link's socket and the single-instance lock.
 * PrivateFolderProblem is the one check both candidates must pass, using lstat, ownership by the
 * effective uid and exact 0700 bits. $XDG_RUNTIME_DIR is only checked, while the fallback is
 * created if needed but never chmodded. ChooseRuntimeFolder gathers every refusal into one
 * message, and RuntimeFolder ends the process when both candidates fail.
 */
#include "platform/runtime_folder.h"

#include <sys/stat.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace platform {

namespace {

// Compared with the permission bits alone (st_mode & 0777), so setuid, setgid and sticky bits play
// no part.
constexpr mode_t kPrivateMode = 0700;

QString ErrorText(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

}  // namespace

QString PrivateFolderProblem(const QString& path) {
  struct stat st {};
  // lstat: a symbolic link is judged as itself, never by where it points.
  if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
    return QStringLiteral("%1: %2").arg(path, ErrorText(errno));
  if (S_ISLNK(st.st_mode)) return QStringLiteral("%1 is a symbolic link").arg(path);
  if (!S_ISDIR(st.st_mode)) return QStringLiteral("%1 is not a folder").arg(path);
  // A folder that belongs to root or to another user fails even with mode 0700.
  if (st.st_uid != ::geteuid()) return QStringLiteral("%1 belongs to another user").arg(path);
  // An exact match is required, so 0750 fails as well as 0777. For example, bits 0755 format as
  // "755", and rightJustified pads that to "0755".
  if ((st.st_mode & 0777) != kPrivateMode)
    return QStringLiteral("%1 has mode %2, not 0700")
        .arg(path, QString::number(st.st_mode & 0777, 8).rightJustified(4, QLatin1Char('0')));
  return QString();
}

QString MakePrivateFolder(const QString& path) {
  // Never chmod afterwards: whatever stands there must pass as it is.
  if (::mkdir(QFile::encodeName(path).constData(), kPrivateMode) != 0 && errno != EEXIST)
    return QStringLiteral("cannot create %1: %2").arg(path, ErrorText(errno));
  // An entry that already exists (EEXIST) is judged as it stands, so a link or another user's
  // folder at that name is refused, not used.
  return PrivateFolderProblem(path);
}

RuntimeFolderChoice ChooseRuntimeFolder(const QString& xdgRuntimeDir, const QString& tempFolder) {
  QStringList problems;
  if (xdgRuntimeDir.isEmpty()) {
    problems << QStringLiteral("XDG_RUNTIME_DIR is not set");
  } else if (!QDir::isAbsolutePath(xdgRuntimeDir)) {
    problems << QStringLiteral("XDG_RUNTIME_DIR (%1) is not an absolute path").arg(xdgRuntimeDir);
  } else {
    const QString problem = PrivateFolderProblem(xdgRuntimeDir);
    if (problem.isEmpty()) return {xdgRuntimeDir, QString()};
    problems << problem;
  }
  // For example, euid 1000 and /tmp give /tmp/tableclient-1000, so users who share /tmp get
  // separate folders.
  const QString own = tempFolder + QStringLiteral("/tableclient-") + QString::number(::geteuid());
  const QString problem = MakePrivateFolder(own);
  if (problem.isEmpty()) return {own, QString()};
  problems << problem;
  // Both refusals are joined with "; ", so the message explains why each candidate failed.
  return {QString(), problems.join(QStringLiteral("; "))};
}

QString RuntimeFolder() {
  const RuntimeFolderChoice choice =
      ChooseRuntimeFolder(qEnvironmentVariable("XDG_RUNTIME_DIR"), QDir::tempPath());
  if (choice.folder.isEmpty()) {
    std::fprintf(stderr,
                 "No private runtime folder for the lobby link and the lock (%s). Set XDG_RUNTIME_DIR "
                 "to a folder of your own with mode 0700.\n",
                 qPrintable(choice.problem));
    // Flushed explicitly because _exit skips stdio's own flushing at exit.
    std::fflush(stderr);
    // Neither the lobby link nor the single-instance lock can work without it.
    ::_exit(1);
  }
  return choice.folder;
}

}  // namespace platform
