#pragma once
// GBK (code page 936), the encoding of every text on the wire and in the INI
// files. Conversion happens at the boundary only: bytes from outside become
// UTF-8 text here, and text becomes GBK bytes here on its way out.
#include <cstdint>
#include <string>
#include <string_view>

namespace shared {

// GBK bytes -> UTF-8. A byte sequence the code page does not define (an
// invalid pair, a lone lead byte at the end) becomes "?" for its first byte;
// decoding goes on with the next byte. Never fails.
std::string GbkToUtf8(std::string_view gbk);

// UTF-8 -> GBK bytes. A character the code page lacks becomes "?", as the
// original's conversion did; invalid UTF-8 also becomes "?". Never fails.
std::string Utf8ToGbk(std::string_view utf8);

// Whether a byte starts a double-byte GBK character (0x81..0xFE).
constexpr bool IsGbkLeadByte(uint8_t byte) { return byte >= 0x81 && byte <= 0xFE; }

// The longest prefix of gbk that holds at most maxBytes bytes and does not end
// inside a double-byte character.
std::string_view GbkPrefix(std::string_view gbk, size_t maxBytes);

}  // namespace shared
