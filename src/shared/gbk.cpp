#include "shared/gbk.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>

#include "shared/utf8.h"

namespace shared {

namespace {

// One converter per direction for the whole run (single-threaded program).
class Converter {
 public:
  Converter(const char* to, const char* from) : m_cd(iconv_open(to, from)) {}
  ~Converter() {
    if (m_cd != reinterpret_cast<iconv_t>(-1)) iconv_close(m_cd);
  }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  // Converts input; at a sequence it cannot take, onInvalid(rest, out)
  // appends what stands for the sequence and returns how many bytes it takes.
  template <typename OnInvalid>
  std::string Run(std::string_view input, OnInvalid onInvalid) {
    std::string out;
    if (m_cd == reinterpret_cast<iconv_t>(-1)) return std::string(input);
    out.reserve(input.size() * 2);
    iconv(m_cd, nullptr, nullptr, nullptr, nullptr);
    char* in = const_cast<char*>(input.data());
    size_t inLeft = input.size();
    char buffer[256];
    while (inLeft > 0) {
      char* outPtr = buffer;
      size_t outLeft = sizeof buffer;
      const size_t r = iconv(m_cd, &in, &inLeft, &outPtr, &outLeft);
      out.append(buffer, outPtr - buffer);
      if (r != static_cast<size_t>(-1)) break;
      if (errno == E2BIG) continue;
      // EILSEQ, or EINVAL for an incomplete sequence at the end.
      const size_t skip = std::min(inLeft, onInvalid(std::string_view(in, inLeft), out));
      in += skip;
      inLeft -= skip;
      iconv(m_cd, nullptr, nullptr, nullptr, nullptr);
    }
    return out;
  }

 private:
  iconv_t m_cd;
};

// The user-defined areas of code page 936, which glibc leaves out and Windows
// maps to the private use area: each area row by row, each row in trail byte
// order (0x7F is no trail byte and is skipped), the areas one after another.
//   AAA1-AFFE  leads AA..AF (6 rows), trails A1..FE (94)             U+E000-U+E233
//   F8A1-FEFE  leads F8..FE (7 rows), trails A1..FE (94)             U+E234-U+E4C5
//   A140-A7A0  leads A1..A7 (7 rows), trails 40..7E, 80..A0 (96)     U+E4C6-U+E765
// So AAA1 = U+E000, AFFE = U+E000 + 6 * 94 - 1, A17E = U+E4C6 + 62,
// A180 = U+E4C6 + 63, A240 = U+E4C6 + 96.
struct UserDefinedArea {
  uint8_t firstLead;
  uint8_t lastLead;
  uint8_t firstTrail;
  uint8_t lastTrail;
  char32_t first;  // the character of the area's first pair

  bool SkipsDel() const { return firstTrail < 0x7F && lastTrail > 0x7F; }
  unsigned RowWidth() const { return lastTrail - firstTrail + 1u - (SkipsDel() ? 1u : 0u); }
  char32_t Last() const { return first + (lastLead - firstLead + 1u) * RowWidth() - 1u; }
};

constexpr UserDefinedArea kUserDefinedAreas[] = {
    {0xAA, 0xAF, 0xA1, 0xFE, 0xE000},
    {0xF8, 0xFE, 0xA1, 0xFE, 0xE234},
    {0xA1, 0xA7, 0x40, 0xA0, 0xE4C6},
};

// The private-use character of a pair in a user-defined area; 0 for any other pair.
char32_t UserDefinedCharacter(uint8_t lead, uint8_t trail) {
  for (const UserDefinedArea& area : kUserDefinedAreas) {
    if (lead < area.firstLead || lead > area.lastLead || trail < area.firstTrail || trail > area.lastTrail ||
        trail == 0x7F)
      continue;
    const unsigned column = trail - area.firstTrail - (area.SkipsDel() && trail > 0x7F ? 1u : 0u);
    return area.first + (lead - area.firstLead) * area.RowWidth() + column;
  }
  return 0;
}

// The pair of a private-use character of a user-defined area; empty for any other character.
std::string UserDefinedPair(char32_t c) {
  for (const UserDefinedArea& area : kUserDefinedAreas) {
    if (c < area.first || c > area.Last()) continue;
    const unsigned offset = c - area.first;
    unsigned trail = area.firstTrail + offset % area.RowWidth();
    if (area.SkipsDel() && trail >= 0x7F) ++trail;
    return {static_cast<char>(area.firstLead + offset / area.RowWidth()), static_cast<char>(trail)};
  }
  return {};
}

// The bytes that iconv could not take at the front of s: a pair (two bytes)
// or a byte of its own.
size_t OnInvalidGbk(std::string_view s, std::string& out) {
  const auto lead = static_cast<uint8_t>(s[0]);
  if (s.size() < 2 || !IsGbkLeadByte(lead) || !IsGbkTrailByte(static_cast<uint8_t>(s[1]))) {
    out.push_back('?');
    return 1;
  }
  const char32_t c = UserDefinedCharacter(lead, static_cast<uint8_t>(s[1]));
  if (c != 0)
    AppendUtf8(out, c);
  else
    out.push_back('?');
  return 2;
}

size_t Utf8SequenceLength(std::string_view s) {
  const auto b = static_cast<uint8_t>(s[0]);
  size_t n = 1;
  if (b >= 0xF0)
    n = 4;
  else if (b >= 0xE0)
    n = 3;
  else if (b >= 0xC0)
    n = 2;
  // Stop at the first byte that is not a continuation byte.
  size_t i = 1;
  while (i < n && i < s.size() && (static_cast<uint8_t>(s[i]) & 0xC0) == 0x80) ++i;
  return i;
}

// The UTF-8 sequence at the front of s that iconv could not take: a
// user-defined character becomes its pair, anything else "?".
size_t OnInvalidUtf8(std::string_view s, std::string& out) {
  const size_t length = Utf8SequenceLength(s);
  std::string pair;
  if (length == 3 && (static_cast<uint8_t>(s[0]) & 0xF0) == 0xE0) {
    const char32_t c = (static_cast<char32_t>(s[0] & 0x0F) << 12) |
                       (static_cast<char32_t>(s[1] & 0x3F) << 6) | static_cast<char32_t>(s[2] & 0x3F);
    pair = UserDefinedPair(c);
  }
  out.append(pair.empty() ? std::string("?") : pair);
  return length;
}

}  // namespace

std::string GbkToUtf8(std::string_view gbk) {
  static Converter converter("UTF-8", "CP936");
  return converter.Run(gbk, OnInvalidGbk);
}

std::string Utf8ToGbk(std::string_view utf8) {
  static Converter converter("CP936", "UTF-8");
  return converter.Run(utf8, OnInvalidUtf8);
}

std::string_view GbkPrefix(std::string_view gbk, size_t maxBytes) {
  size_t i = 0;
  while (i < gbk.size()) {
    const size_t width = (IsGbkLeadByte(static_cast<uint8_t>(gbk[i])) && i + 1 < gbk.size()) ? 2 : 1;
    if (i + width > maxBytes) break;
    i += width;
  }
  return gbk.substr(0, i);
}

}  // namespace shared
