#pragma once
// GBK (code page 936), the encoding of every text on the wire and in the INI
// files. Conversion happens at the boundary only: bytes from outside become
// UTF-8 text here, and text becomes GBK bytes here on its way out.
#include <cstdint>
#include <string>
#include <string_view>

namespace shared {

// GBK bytes -> UTF-8. A double-byte pair is a lead byte (IsGbkLeadByte) and a
// trail byte (IsGbkTrailByte). The user-defined areas AAA1-AFFE, F8A1-FEFE and
// A140-A7A0 become the private-use characters U+E000-U+E765, as on Windows; any
// other pair the code page does not define becomes one "?" for both bytes. A
// lead byte before a byte that is no trail byte (or at the end) becomes "?",
// and that byte is read on its own, so a NUL after it still ends the text
// where the caller cuts at the NUL. Never fails.
std::string GbkToUtf8(std::string_view gbk);

// UTF-8 -> GBK bytes. A character the code page lacks becomes "?", as the
// original's conversion did; invalid UTF-8 also becomes "?". U+E000-U+E765
// become the pairs of the user-defined areas. Never fails.
std::string Utf8ToGbk(std::string_view utf8);

// Whether a byte starts a double-byte GBK character (0x81..0xFE).
constexpr bool IsGbkLeadByte(uint8_t byte) { return byte >= 0x81 && byte <= 0xFE; }

// Whether a byte can end a double-byte GBK character (0x40..0xFE but 0x7F).
constexpr bool IsGbkTrailByte(uint8_t byte) { return byte >= 0x40 && byte <= 0xFE && byte != 0x7F; }

// The longest prefix of gbk that holds at most maxBytes bytes and does not end
// inside a double-byte character.
std::string_view GbkPrefix(std::string_view gbk, size_t maxBytes);

}  // namespace shared
