#pragma once
// What the client takes from the plug-in's buffers: UTF-8 text cut back to a
// whole character, and picture bytes under a size limit. Qt-free.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace items {

// The length of the longest prefix of bytes that ends on a character boundary
// (drops an incomplete last sequence of at most three bytes; nothing else).
size_t WholeCharacterPrefix(std::string_view bytes);

// Whether bytes are well-formed UTF-8 (no overlong forms, no surrogates,
// nothing above U+10FFFF).
bool IsUtf8(std::string_view bytes);

// The text a plug-in wrote into a buffer of capacity bytes, given as length
// bytes: when length exceeds capacity the first capacity bytes are kept, cut
// back to a whole character. Empty optional: the text is not UTF-8.
std::optional<std::string> TakeUtf8Text(const char* data, uint32_t capacity, uint32_t length);

// Writes text into a buffer of capacity bytes, cut back to a whole character;
// returns the bytes written.
uint32_t PutUtf8Text(std::string_view text, char* data, uint32_t capacity);

}  // namespace items
