#include "platform/profile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "platform/profile_text.h"
#include "platform/profile_utf16.h"
#include "shared/gbk.h"

namespace platform {

namespace {

namespace fs = std::filesystem;

enum class FileRead { Read, Missing, Failed };

// Reads the whole file; mode gets its permission bits.
FileRead ReadWholeFile(const fs::path& path, std::string& bytes, mode_t& mode) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return errno == ENOENT ? FileRead::Missing : FileRead::Failed;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return FileRead::Failed;
  }
  mode = st.st_mode & 07777;
  bytes.clear();
  bytes.reserve(static_cast<size_t>(st.st_size));  // one buffer, unless the file grows meanwhile
  char chunk[16384];
  for (;;) {
    const ssize_t n = ::read(fd, chunk, sizeof chunk);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      ::close(fd);
      return FileRead::Failed;
    }
    bytes.append(chunk, static_cast<size_t>(n));
  }
  ::close(fd);
  return FileRead::Read;
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

// A new, empty file beside target that no one else has; -1 when the folder
// cannot take one. Created with 0666, so the umask applies as to any new file.
int CreateTemporaryBeside(const fs::path& target, fs::path& temporary) {
  static unsigned counter = 0;
  const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
  for (int attempt = 0; attempt < 100; ++attempt) {
    const std::string suffix = std::to_string(::getpid()) + "-" +
                               std::to_string(static_cast<unsigned long long>(ticks) % 1000000007ULL) + "-" +
                               std::to_string(++counter);
    temporary = target.parent_path() / ("." + target.filename().string() + ".tmp-" + suffix);
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

// Replaces the file's contents in one step: write a temporary file in the same
// folder, flush it to the disk, rename it over the file. Either the old or the
// new contents survive a crash; a failure leaves the old file untouched.
bool ReplaceFileContents(const fs::path& path, std::string_view bytes, std::optional<mode_t> keepMode) {
  std::error_code ec;
  fs::path target = path;
  if (fs::is_symlink(path, ec)) {  // write where the link points, keep the link
    target = fs::weakly_canonical(path, ec);
    if (ec) return false;
  }
  if (target.parent_path().empty()) target = fs::path(".") / target;

  fs::path temporary;
  const int fd = CreateTemporaryBeside(target, temporary);
  if (fd < 0) return false;
  bool ok = WriteAll(fd, bytes);
  if (ok && keepMode) ok = ::fchmod(fd, *keepMode) == 0;
  ok = ok && ::fsync(fd) == 0;
  ok = (::close(fd) == 0) && ok;
  ok = ok && ::rename(temporary.c_str(), target.c_str()) == 0;
  if (!ok) {
    ::unlink(temporary.c_str());
    return false;
  }
  // Make the rename itself durable; the new contents are in place either way.
  const int dir = ::open(target.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return true;
}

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
  const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
  if (fd < 0) return Appended::Failed;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size != expectedSize) {
    ::close(fd);
    return Appended::FileChanged;
  }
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
    if (batch->read == FileRead::Failed) return false;  // never replace what could not be read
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
  if (read == FileRead::Failed) return false;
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
