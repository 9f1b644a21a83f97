// GBK conversion of arbitrary bytes: decoding never fails and gives valid
// UTF-8; each character decodes alone as it does inside the text (a pair is
// read whole, a broken pair gives up only its lead byte); text decoded from
// valid GBK encodes back to the same bytes; encoding arbitrary bytes never
// fails; a prefix never ends inside a character.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "shared/gbk.h"

namespace {

void Check(bool ok) {
  if (!ok) std::abort();
}

bool IsValidUtf8(std::string_view s) {
  for (size_t i = 0; i < s.size();) {
    const auto b = static_cast<uint8_t>(s[i]);
    size_t n = 0;
    uint32_t c = 0;
    if (b < 0x80)
      n = 1, c = b;
    else if ((b & 0xE0) == 0xC0)
      n = 2, c = b & 0x1F;
    else if ((b & 0xF0) == 0xE0)
      n = 3, c = b & 0x0F;
    else if ((b & 0xF8) == 0xF0)
      n = 4, c = b & 0x07;
    else
      return false;
    if (i + n > s.size()) return false;
    for (size_t k = 1; k < n; ++k) {
      const auto t = static_cast<uint8_t>(s[i + k]);
      if ((t & 0xC0) != 0x80) return false;
      c = (c << 6) | (t & 0x3F);
    }
    static constexpr uint32_t kMinimum[] = {0, 0, 0x80, 0x800, 0x10000};
    if (c < kMinimum[n] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return false;
    i += n;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);

  const std::string text = shared::GbkToUtf8(bytes);
  Check(IsValidUtf8(text));
  std::string oneByOne;
  for (size_t i = 0; i < size;) {
    const size_t width =
        i + 1 < size && shared::IsGbkLeadByte(data[i]) && shared::IsGbkTrailByte(data[i + 1]) ? 2 : 1;
    oneByOne += shared::GbkToUtf8(bytes.substr(i, width));
    i += width;
  }
  Check(oneByOne == text);
  // Without "?" in the input, a "?" in the text marks bytes the code page does
  // not define; without one, the input was valid GBK and must come back whole.
  if (bytes.find('?') == std::string_view::npos && text.find('?') == std::string::npos)
    Check(shared::Utf8ToGbk(text) == bytes);

  const std::string encoded = shared::Utf8ToGbk(bytes);
  Check(shared::Utf8ToGbk(shared::GbkToUtf8(encoded)) == encoded);

  const size_t limit = size == 0 ? 0 : data[0] % (size + 1);
  const std::string_view prefix = shared::GbkPrefix(bytes, limit);
  Check(prefix.size() <= limit && prefix == bytes.substr(0, prefix.size()));
  Check(prefix.size() + 1 >= limit || prefix.size() == bytes.size());
  return 0;
}
