#pragma once
// The INI dialect of the Windows profile-string functions, on the bytes of a
// whole file held in memory (the file functions in profile.h read and write
// around these; the fuzz target calls them directly).
//
// The bytes are GBK, or UTF-8 for the text of a UTF-16 file: names are
// compared without regard to the case of ASCII letters, other characters byte
// for byte, and a GBK trail byte is never mistaken for "]". Lines end in CRLF,
// LF or CR alone.
//   [section]            a section header; blanks inside the brackets and text after "]" are ignored
//   key = value          blanks around the key and the value are ignored; a value in matching
//                        single or double quotes is read without them
//   ; comment            a line whose first non-blank byte is ";" is ignored, as is any
//                        line without "=" and a "[" line without "]"
// The first section of a name and the first key of a name in it win; later
// copies are never read.
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace platform {

// How the text holds its characters: GBK (the files as the program writes
// them) or UTF-8 (a UTF-16 file's text, converted whole on reading). The
// syntax is ASCII in both; only the width of a character differs.
enum class ProfileEncoding { Gbk, Utf8 };

// The value of key in the first section named section, as a view into text;
// nullopt when the section or the key is missing.
std::optional<std::string_view> FindProfileValue(std::string_view text, std::string_view section,
                                                 std::string_view key,
                                                 ProfileEncoding encoding = ProfileEncoding::Gbk);

// The text after one write of WritePrivateProfileString:
//   key and value: set the value (in place when the key exists, else appended
//     after the last key of the section, else a new section at the end);
//   key, no value: delete every line of that key in the section;
//   no key: delete every section of that name.
// Names and the value end at their first NUL, as C strings do; line breaks in
// the value become spaces so that it cannot spill into further lines. nullopt
// when a name cannot be written so that it reads back (a section with "]" or
// ending in half a double-byte character, a key with "=" or starting with ";"
// or "[", a line break in a name).
std::optional<std::string> EditProfileText(std::string_view text, std::string_view section,
                                           std::optional<std::string_view> key,
                                           std::optional<std::string_view> value,
                                           ProfileEncoding encoding = ProfileEncoding::Gbk);

// Whether EditProfileText takes these names (see there).
bool ProfileNamesWritable(std::string_view section, std::optional<std::string_view> key,
                          ProfileEncoding encoding = ProfileEncoding::Gbk);

// One write as EditProfileText takes it.
struct ProfileEdit {
  std::string section;
  std::optional<std::string> key;
  std::optional<std::string> value;
};

// The bytes that the edits, made one after the other with EditProfileText,
// add at the end of text, when adding there is all they do: text is empty or
// ends with a line end, and no section an edit names is in text. nullopt
// otherwise (the edits must then be made on the whole text). The edits cost
// what they cost on text's first line, however long text is.
std::optional<std::string> ProfileTextAppendedBy(std::string_view text, std::span<const ProfileEdit> edits,
                                                 ProfileEncoding encoding = ProfileEncoding::Gbk);

// Whether two section or key names are the same name.
bool ProfileNamesEqual(std::string_view a, std::string_view b,
                       ProfileEncoding encoding = ProfileEncoding::Gbk);

// A name or value without the spaces and tabs around it.
std::string_view TrimProfileBlanks(std::string_view text);

}  // namespace platform
