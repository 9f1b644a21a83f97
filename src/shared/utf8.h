#pragma once
// UTF-8, the form of every text inside the client: the one encoder that the
// GBK and UTF-16 conversions share.
#include <string>

namespace shared {

// Appends the UTF-8 form of c (any value up to U+10FFFF; a surrogate gets its
// own three-byte form, which the UTF-16 conversion relies on).
void AppendUtf8(std::string& out, char32_t c);

}  // namespace shared
