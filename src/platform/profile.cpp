#include "platform/profile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "platform/profile_text.h"
#include "platform/profile_utf16.h"
#include "platform/regular_file.h"
#include "platform/replace_file.h"
#include "shared/gbk.h"

namespace platform {

namespace {

namespace fs = std::filesystem;

// Whether a write may go ahead after the read: what is there and could not
// be read is never replaced blind, and a file that is no regular file (a
// folder, a named pipe) is never replaced by one.
bool Writable(FileRead read) { return read == FileRead::Read || read == FileRead::Missing; }

// Whether the file may be written. Windows refuses a file with the read-only
// attribute, whose counterpart here is a mode without any write bit (binding
// root too, as the attribute binds an administrator), and the system refuses a
// file this user may not write. A rename over the file would get past both.
bool MayWrite(const fs::path& path, mode_t mode) {
  return (mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0 &&
         ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0;
}

// A file's text as the profile functions edit it: the bytes of a GBK file as
// they are, or the text of a UTF-16LE file in UTF-8.
struct FileText {
  ProfileEncoding encoding = ProfileEncoding::Gbk;
  std::string text;
  std::string oddByte;  // the odd last byte of a UTF-16 file, kept at its end
};

FileText TextOfFile(std::string bytes) {
  if (!StartsWithUtf16LeByteOrderMark(bytes)) return {ProfileEncoding::Gbk, std::move(bytes), {}};
  const std::string_view units = std::string_view(bytes).substr(kUtf16LeByteOrderMark.size());
  return {ProfileEncoding::Utf8, Utf16LeToUtf8(units), std::string(units.substr(units.size() & ~size_t{1}))};
}

std::string BytesOfFile(const FileText& file) {
  if (file.encoding == ProfileEncoding::Gbk) return file.text;
  return std::string(kUtf16LeByteOrderMark) + Utf8ToUtf16Le(file.text) + file.oddByte;
}

// A name or value from the caller (GBK) in the encoding of the file's text.
std::string InFileEncoding(std::string_view gbk, ProfileEncoding encoding) {
  return encoding == ProfileEncoding::Gbk ? std::string(gbk) : shared::GbkToUtf8(gbk);
}

std::optional<std::string> InFileEncoding(std::optional<std::string_view> gbk, ProfileEncoding encoding) {
  if (!gbk) return std::nullopt;
  return InFileEncoding(*gbk, encoding);
}

std::optional<std::string_view> View(const std::optional<std::string>& s) {
  if (!s) return std::nullopt;
  return std::string_view(*s);
}

// The value of key in section as GBK bytes; nullopt when the section or the key is missing.
std::optional<std::string> FindValue(const FileText& file, std::string_view section, std::string_view key) {
  const std::optional<std::string_view> value = FindProfileValue(
      file.text, InFileEncoding(section, file.encoding), InFileEncoding(key, file.encoding), file.encoding);
  if (!value) return std::nullopt;
  return file.encoding == ProfileEncoding::Gbk ? std::string(*value) : shared::Utf8ToGbk(*value);
}

// The edit of one write on the file's text; false when the write must fail.
bool EditText(FileRead read, FileText& file, bool& changed, const ProfileEdit& edit) {
  const std::optional<std::string> edited =
      EditProfileText(file.text, edit.section, View(edit.key), View(edit.value), file.encoding);
  if (!edited) return false;
  const bool deleting = !edit.key || !edit.value;
  if (read == FileRead::Missing && deleting && !changed)
    return true;  // nothing to delete; no file is created
  if (*edited == file.text) return true;
  file.text = *edited;
  changed = true;
  return true;
}

// A write from the caller (GBK) in the encoding of the file's text.
ProfileEdit EditOf(std::string_view section, std::optional<std::string_view> key,
                   std::optional<std::string_view> value, ProfileEncoding encoding) {
  return {InFileEncoding(section, encoding), InFileEncoding(key, encoding), InFileEncoding(value, encoding)};
}

bool Replace(const fs::path& path, FileRead read, mode_t mode, const FileText& file) {
  return ReplaceFileContents(path, BytesOfFile(file),
                             read == FileRead::Read ? std::optional<mode_t>(mode) : std::nullopt);
}

enum class Appended { Done, Failed, FileChanged };

// Adds bytes at the end of the file, which must still be the size it was
// read at (else nothing is written: FileChanged). The file only ever grows
// at its end, and only after a complete line (ProfileTextAppendedBy), so
// whatever a crash or a killed process leaves of the new bytes is a tail
// behind every earlier section that cannot change how they read: it starts
// with the new section's header line, a header cut before its "]" opens no
// section, a cut key line belongs to the new section alone, and zeros that
// a crash may leave make no line that reads. What the next writes make of
// such a tail is what they make of it one by one: a file that does not end
// in a complete line is rewritten whole, ending the torn line first.
// fdatasync makes the bytes and the new size durable before the batch ends;
// a failed write or flush is cut off again, so a failure leaves the file as
// it was.
Appended AppendToFile(const fs::path& path, std::string_view bytes, off_t expectedSize) {
  int fd = -1;
  struct stat st {};
  const FileOpen opened = OpenRegularFile(path, O_WRONLY | O_APPEND, fd, st);
  if (opened == FileOpen::NotRegular) return Appended::FileChanged;
  if (opened != FileOpen::Opened) return Appended::Failed;
  if (st.st_size != expectedSize) {
    ::close(fd);
    return Appended::FileChanged;
  }
  // A file that only ever grows from now on (the hand history) still loses
  // what a rewrite killed before left beside it.
  RemoveLeftoverTemporaries(path);
  const bool ok = WriteAll(fd, bytes) && ::fdatasync(fd) == 0;
  if (!ok && ::ftruncate(fd, expectedSize) == 0) ::fdatasync(fd);
  ::close(fd);
  return ok ? Appended::Done : Appended::Failed;
}

// The file of the open write batch, as read when the batch began, and the
// writes gathered since, not yet made on its text.
struct Batch {
  fs::path path;
  FileRead read = FileRead::Missing;
  mode_t mode = 0;
  off_t size = 0;         // the file's size in bytes when read
  bool mayWrite = false;  // MayWrite when read: every write of the batch gets the same answer
  FileText file;
  bool changed = false;
  std::vector<ProfileEdit> pending;
};
std::optional<Batch> g_batch;
// The buffer the last batch held its file in, emptied: the next batch reads
// into it. A fresh buffer of the file's size costs a page fault a page,
// which outweighs reading the file.
std::string g_spareBatchBuffer;

Batch* BatchFor(const fs::path& fileName) {
  return g_batch && g_batch->path == fileName ? &*g_batch : nullptr;
}

// Makes the gathered writes on the batch's text.
void ApplyPending(Batch& batch) {
  for (const ProfileEdit& edit : batch.pending) EditText(batch.read, batch.file, batch.changed, edit);
  batch.pending.clear();
}

// Writes what the batch gathered: appended to the file when that is all the
// writes do to it (a new hand's section, say), so the cost does not grow
// with the file; else the whole file replaced. Writes already made on the
// text (a read came between) and the odd last byte of a UTF-16 file, which
// must stay last, need the whole file replaced.
void Flush(Batch& batch) {
  if (!batch.pending.empty() && batch.read == FileRead::Read && !batch.changed &&
      batch.file.oddByte.empty()) {
    if (const std::optional<std::string> added =
            ProfileTextAppendedBy(batch.file.text, batch.pending, batch.file.encoding)) {
      if (added->empty()) return;
      const std::string bytes = batch.file.encoding == ProfileEncoding::Gbk ? *added : Utf8ToUtf16Le(*added);
      if (AppendToFile(batch.path, bytes, batch.size) != Appended::FileChanged) return;
    }
  }
  ApplyPending(batch);
  if (batch.changed) Replace(batch.path, batch.read, batch.mode, batch.file);
}

std::string_view WithoutTrailingSpaces(std::string_view s) {
  s = s.substr(0, s.find('\0'));
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

}  // namespace

size_t GetPrivateProfileString(std::string_view section, std::string_view key, std::string_view defaultValue,
                               char* buffer, size_t size, const std::filesystem::path& fileName) {
  if (size == 0) return 0;  // no room even for the NUL
  std::string bytes;
  mode_t mode = 0;
  std::optional<std::string> value;
  Batch* batch = BatchFor(fileName);
  if (batch) ApplyPending(*batch);
  if (batch && (batch->read == FileRead::Read || batch->changed))
    value = FindValue(batch->file, section, key);
  else if (!batch && !fileName.empty() && ReadWholeFile(fileName, bytes, mode) == FileRead::Read)
    value = FindValue(TextOfFile(std::move(bytes)), section, key);
  const std::string_view copied =
      shared::GbkPrefix(value ? *value : WithoutTrailingSpaces(defaultValue), size - 1);
  std::memcpy(buffer, copied.data(), copied.size());
  buffer[copied.size()] = '\0';
  return copied.size();
}

bool WritePrivateProfileString(std::string_view section, std::optional<std::string_view> key,
                               std::optional<std::string_view> value, const std::filesystem::path& fileName) {
  if (fileName.empty()) return false;
  if (Batch* batch = BatchFor(fileName)) {
    if (!Writable(batch->read)) return false;
    if (batch->read == FileRead::Read && !batch->mayWrite) return false;
    ProfileEdit edit = EditOf(section, key, value, batch->file.encoding);
    // Made later; answered now, as EditProfileText will answer.
    if (!ProfileNamesWritable(edit.section, View(edit.key), batch->file.encoding)) return false;
    batch->pending.push_back(std::move(edit));
    return true;
  }
  std::string old;
  mode_t mode = 0;
  const FileRead read = ReadWholeFile(fileName, old, mode);
  if (!Writable(read)) return false;
  if (read == FileRead::Read && !MayWrite(fileName, mode)) return false;
  FileText file = TextOfFile(std::move(old));  // a missing file is created in GBK
  bool changed = false;
  if (!EditText(read, file, changed, EditOf(section, key, value, file.encoding))) return false;
  return !changed || Replace(fileName, read, mode, file);
}

ProfileWriteBatch::ProfileWriteBatch(std::filesystem::path fileName) {
  if (g_batch || fileName.empty()) return;
  Batch batch;
  batch.path = std::move(fileName);
  std::string bytes = std::move(g_spareBatchBuffer);
  batch.read = ReadWholeFile(batch.path, bytes, batch.mode);
  batch.size = static_cast<off_t>(bytes.size());
  batch.mayWrite = batch.read == FileRead::Read && MayWrite(batch.path, batch.mode);
  batch.file = TextOfFile(std::move(bytes));
  g_batch = std::move(batch);
  m_open = true;
}

ProfileWriteBatch::~ProfileWriteBatch() {
  if (!m_open) return;
  Batch batch = std::move(*g_batch);
  g_batch.reset();
  Flush(batch);
  g_spareBatchBuffer = std::move(batch.file.text);
  g_spareBatchBuffer.clear();
}

}  // namespace platform
