#pragma once
// File bytes for the profile tests, written here rather than by the code
// under test, so that a fault in its conversion cannot hide itself.
#include <QString>
#include <string>

#include "shared/gbk.h"

namespace platform::test {

inline std::string Gbk(const std::string& utf8) { return shared::Utf8ToGbk(utf8); }

// UTF-8 text as UTF-16LE code units, without a byte-order mark.
inline std::string Utf16Units(const std::string& utf8) {
  std::string bytes;
  for (const QChar c : QString::fromStdString(utf8)) {
    bytes.push_back(static_cast<char>(c.unicode() & 0xFF));
    bytes.push_back(static_cast<char>(c.unicode() >> 8));
  }
  return bytes;
}

// UTF-8 text as a UTF-16LE file, byte-order mark first.
inline std::string Utf16File(const std::string& utf8) { return "\xFF\xFE" + Utf16Units(utf8); }

}  // namespace platform::test
