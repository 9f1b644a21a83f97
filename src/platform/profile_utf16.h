#pragma once
// The UTF-16LE form of an INI file: a file that starts with the byte-order
// mark FF FE is read and written in UTF-16LE, as the Windows profile functions
// do. Its text is edited in UTF-8, so that no character of the file is lost on
// the way, not even one that GBK lacks.
#include <string>
#include <string_view>

namespace platform {

inline constexpr std::string_view kUtf16LeByteOrderMark = "\xFF\xFE";

bool StartsWithUtf16LeByteOrderMark(std::string_view bytes);

// UTF-16LE code units -> UTF-8. An unpaired surrogate becomes its own
// three-byte form, which is no valid UTF-8 but comes back as the same code
// unit; an odd last byte is left out (the caller keeps it).
std::string Utf16LeToUtf8(std::string_view utf16);

// UTF-8 -> UTF-16LE code units, the reverse of Utf16LeToUtf8 (three-byte forms
// of surrogates included); any other byte that starts no sequence becomes "?".
std::string Utf8ToUtf16Le(std::string_view utf8);

}  // namespace platform
