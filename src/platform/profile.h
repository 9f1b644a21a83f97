#pragma once
// Stand-ins for GetPrivateProfileStringA and WritePrivateProfileStringA: the
// INI files next to the program, read and written key by key with the Windows
// semantics of profile_text.h. Names and values are GBK bytes; paths are
// native file paths. Files are GBK, except that a file starting with the
// UTF-16LE byte-order mark is read and written in UTF-16LE, as on Windows:
// names and values are converted between GBK and its text, so a character of
// the file that GBK lacks reads as "?" (the file itself keeps it).
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string_view>

namespace platform {

// Copies the value of key in section of the file (or defaultValue, without its
// trailing spaces, when the file, the section or the key is missing) to buffer
// and ends it with a NUL; the rest of buffer is left alone. A value longer than
// size - 1 bytes is cut there, or one byte earlier where the cut would split a
// double-byte character. Returns the bytes copied, without the NUL [0, size-1].
size_t GetPrivateProfileString(std::string_view section, std::string_view key, std::string_view defaultValue,
                               char* buffer, size_t size, const std::filesystem::path& fileName);

// Writes value under key in section (creating the file and the section when
// missing), deletes the key (no value) or deletes the whole section (no key);
// see EditProfileText. The file is replaced whole through a temporary file in
// its folder, so a crash or a failed write leaves the old file as it was; a
// UTF-16 file stays UTF-16 with its byte-order mark, a new file is GBK.
// Returns false when nothing could be written (folder missing or read-only,
// file read-only or unreadable, disk full, a name that cannot be written).
bool WritePrivateProfileString(std::string_view section, std::optional<std::string_view> key,
                               std::optional<std::string_view> value, const std::filesystem::path& fileName);

// While it lives, the writes to one file are gathered in memory and reach the
// file in one write when it ends: a record of many keys costs one flush to the
// disk instead of one a key. When all they do is add at the end of a file that
// ends with a complete line (the sections they write are new), their bytes are
// appended, at a cost that does not grow with the file; otherwise the file is
// replaced as by WritePrivateProfileString. Either way the file holds the same
// bytes as after the writes made one by one. Reads of the file meanwhile see
// the gathered writes; each write answers as it would alone. One batch at a
// time; a second one, or one for another file, gathers nothing.
class ProfileWriteBatch {
 public:
  explicit ProfileWriteBatch(std::filesystem::path fileName);
  ~ProfileWriteBatch();
  ProfileWriteBatch(const ProfileWriteBatch&) = delete;
  ProfileWriteBatch& operator=(const ProfileWriteBatch&) = delete;

 private:
  bool m_open = false;
};

}  // namespace platform
