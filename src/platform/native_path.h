#pragma once
// A path from Qt as the system's calls take it.
#include <QFile>
#include <QString>
#include <filesystem>

namespace platform {

// The path in the file names' local encoding, as QFile itself opens it.
inline std::filesystem::path NativePath(const QString& path) {
  return std::filesystem::path(QFile::encodeName(path).toStdString());
}

}  // namespace platform
