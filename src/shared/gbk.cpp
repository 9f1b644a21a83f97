#include "shared/gbk.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>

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

  // Converts input; on a sequence it cannot take, appends "?" and skips
  // skipLength(rest) bytes of the input.
  template <typename Skip>
  std::string Run(std::string_view input, Skip skipLength) {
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
      // EILSEQ or EINVAL (incomplete sequence at the end): one "?" and on.
      const size_t skip = std::min(inLeft, skipLength(std::string_view(in, inLeft)));
      out.push_back('?');
      in += skip;
      inLeft -= skip;
      iconv(m_cd, nullptr, nullptr, nullptr, nullptr);
    }
    return out;
  }

 private:
  iconv_t m_cd;
};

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

}  // namespace

std::string GbkToUtf8(std::string_view gbk) {
  static Converter converter("UTF-8", "CP936");
  return converter.Run(gbk, [](std::string_view) { return size_t{1}; });
}

std::string Utf8ToGbk(std::string_view utf8) {
  static Converter converter("CP936", "UTF-8");
  return converter.Run(utf8, Utf8SequenceLength);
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
