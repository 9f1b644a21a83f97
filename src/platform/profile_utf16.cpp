/*
 * Converts between UTF-16LE bytes and UTF-8 so that a file marked with the UTF-16LE byte-order
 * mark can be edited as UTF-8 text. Utf16LeToUtf8 reads two-byte little-endian units and joins
 * surrogate pairs. Utf8ToUtf16Le decodes each sequence with SequenceAt and splits characters above
 * 0xFFFF back into pairs. SequenceAt does not reject the three-byte forms of 0xD800–0xDFFF, so a
 * lone surrogate survives the round trip as the same unit.
 */
#include "platform/profile_utf16.h"

#include <cstdint>

#include "shared/utf8.h"

namespace platform {

namespace {

bool IsHighSurrogate(char32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(char32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// The caller must ensure i + 1 < utf16.size(); Utf16LeToUtf8 only reads whole units.
char32_t UnitAt(std::string_view utf16, size_t i) {
  return static_cast<uint8_t>(utf16[i]) | (static_cast<char32_t>(static_cast<uint8_t>(utf16[i + 1])) << 8);
}

void AppendUnit(std::string& out, char32_t unit) {
  out.push_back(static_cast<char>(unit & 0xFF));
  out.push_back(static_cast<char>(unit >> 8));
}

// The character of the UTF-8 sequence at s[i] and its length; length 0 when
// no sequence starts there (a stray continuation byte, a cut or overlong form).
struct Utf8Sequence {
  char32_t c = 0;
  size_t length = 0;
};

Utf8Sequence SequenceAt(std::string_view s, size_t i) {
  const auto b = static_cast<uint8_t>(s[i]);
  if (b < 0x80) return {b, 1};
  size_t length = 0;
  char32_t c = 0;
  char32_t minimum = 0;
  // 0xC0 and 0xC1 are left out because they could only start overlong two-byte forms; longer
  // overlong forms are caught by minimum below.
  if (b >= 0xC2 && b <= 0xDF) {
    length = 2, c = b & 0x1F, minimum = 0x80;
  } else if (b >= 0xE0 && b <= 0xEF) {
    length = 3, c = b & 0x0F, minimum = 0x800;
  } else if (b >= 0xF0 && b <= 0xF4) {
    length = 4, c = b & 0x07, minimum = 0x10000;
  } else {
    return {};
  }
  if (i + length > s.size()) return {};
  for (size_t k = 1; k < length; ++k) {
    const auto t = static_cast<uint8_t>(s[i + k]);
    if ((t & 0xC0) != 0x80) return {};
    c = (c << 6) | (t & 0x3F);
  }
  // A lead byte of 0xF4 can still decode above 0x10FFFF, for example F4 90 80 80, which is
  // rejected here.
  if (c < minimum || c > 0x10FFFF) return {};
  return {c, length};
}

}  // namespace

bool StartsWithUtf16LeByteOrderMark(std::string_view bytes) {
  return bytes.starts_with(kUtf16LeByteOrderMark);
}

std::string Utf16LeToUtf8(std::string_view utf16) {
  std::string out;
  out.reserve(utf16.size() * 3 / 2);
  const size_t units = utf16.size() / 2;
  for (size_t u = 0; u < units; ++u) {
    const char32_t unit = UnitAt(utf16, 2 * u);
    // A high surrogate pairs only with a low one right after it; otherwise it is written alone
    // below.
    if (IsHighSurrogate(unit) && u + 1 < units && IsLowSurrogate(UnitAt(utf16, 2 * u + 2))) {
      // Joins the pair into one character. For example, D83D DE00 gives 0x10000 + (0x3D << 10) +
      // 0x200 = 0x1F600.
      shared::AppendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (UnitAt(utf16, 2 * u + 2) - 0xDC00));
      ++u;
    } else {
      shared::AppendUtf8(out, unit);
    }
  }
  return out;
}

std::string Utf8ToUtf16Le(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size() * 2);
  for (size_t i = 0; i < utf8.size();) {
    const Utf8Sequence sequence = SequenceAt(utf8, i);
    // Replaces one bad byte and moves on by one, so a cut sequence costs one "?" per byte.
    if (sequence.length == 0) {
      AppendUnit(out, '?');
      ++i;
      continue;
    }
    // For example, 0x1F600 becomes 0xD800 + 0x3D = D83D and 0xDC00 + 0x200 = DE00.
    if (sequence.c >= 0x10000) {
      AppendUnit(out, 0xD800 + ((sequence.c - 0x10000) >> 10));
      AppendUnit(out, 0xDC00 + ((sequence.c - 0x10000) & 0x3FF));
    } else {
      AppendUnit(out, sequence.c);
    }
    i += sequence.length;
  }
  return out;
}

}  // namespace platform
