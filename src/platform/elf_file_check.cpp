/*
 * Tells whether a path holds a complete shared library of this system's ELF class, byte order,
 * version and machine, as one ElfFileCheck value with a readable name. CheckElfFile opens the path
 * as a regular file. CheckOpenFile then reads the ELF header and compares its identity fields with
 * the build's own, and CheckSegments and CheckSectionTable confirm that the program header table,
 * each segment's file bytes and the section table end within the size reported by stat. All reads
 * use pread at explicit offsets through ReadAt. Every bounds test goes through Fits, which divides
 * instead of multiplying.
 */
#include "platform/elf_file_check.h"

#include <elf.h>
#include <fcntl.h>
#include <link.h>
#include <unistd.h>

#include <bit>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/regular_file.h"

namespace platform {

namespace {

using Header = ElfW(Ehdr);
using Segment = ElfW(Phdr);
using Section = ElfW(Shdr);

// __ELF_NATIVE_CLASS comes from link.h and names the word size the program was built for.
constexpr unsigned char kNativeClass = __ELF_NATIVE_CLASS == 64 ? ELFCLASS64 : ELFCLASS32;
constexpr unsigned char kNativeByteOrder =
    std::endian::native == std::endian::little ? ELFDATA2LSB : ELFDATA2MSB;
// The system's loader skips a library of another machine as if it were not
// there ("No such file or directory"): refused here under its own name.
// EM_NONE on a machine not named here leaves it to the system's loader.
#if defined(__x86_64__)
constexpr uint16_t kNativeMachine = EM_X86_64;
#elif defined(__i386__)
constexpr uint16_t kNativeMachine = EM_386;
#elif defined(__aarch64__)
constexpr uint16_t kNativeMachine = EM_AARCH64;
#elif defined(__arm__)
constexpr uint16_t kNativeMachine = EM_ARM;
#elif defined(__riscv)
constexpr uint16_t kNativeMachine = EM_RISCV;
#elif defined(__powerpc64__)
constexpr uint16_t kNativeMachine = EM_PPC64;
#elif defined(__powerpc__)
constexpr uint16_t kNativeMachine = EM_PPC;
#elif defined(__s390__)
constexpr uint16_t kNativeMachine = EM_S390;
#else
// EM_NONE turns off the machine comparison in CheckOpenFile.
constexpr uint16_t kNativeMachine = EM_NONE;
#endif

// Whether count entries of entrySize bytes from offset lie inside a file of
// fileSize bytes (no product is formed, so no count can overflow it).
bool Fits(uint64_t offset, uint64_t count, uint64_t entrySize, uint64_t fileSize) {
  if (offset > fileSize) return false;
  // Example: a file of 1000 bytes, offset 64, 8 entries of 56 bytes: (1000 - 64) / 56 = 16, and 8
  // is at most 16, so it fits. Entries of size 0 fit whenever the offset lies within the file.
  return entrySize == 0 || count <= (fileSize - offset) / entrySize;
}

bool ReadAt(int fd, void* to, size_t bytes, uint64_t offset) {
  auto* at = static_cast<char*>(to);
  // pread may return fewer bytes than asked, so the loop continues at the new offset. An
  // interrupted call is retried; an error or end of file (0) gives false.
  while (bytes > 0) {
    const ssize_t n = ::pread(fd, at, bytes, static_cast<off_t>(offset));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    at += n;
    bytes -= static_cast<size_t>(n);
    offset += static_cast<uint64_t>(n);
  }
  return true;
}

ElfFileCheck CheckSegments(int fd, const Header& header, uint64_t fileSize) {
  // Entries must have exactly the native struct's size, because they are read straight into
  // Segment.
  if (header.e_phentsize != sizeof(Segment) ||
      !Fits(header.e_phoff, header.e_phnum, sizeof(Segment), fileSize))
    return ElfFileCheck::HeadersCut;
  std::vector<Segment> segments(header.e_phnum);
  if (!ReadAt(fd, segments.data(), segments.size() * sizeof(Segment), header.e_phoff))
    return ElfFileCheck::Unreadable;
  // Each segment is tested as one entry of p_filesz bytes at p_offset, so a segment with no file
  // bytes passes if its offset lies within the file.
  for (const Segment& segment : segments)
    if (!Fits(segment.p_offset, 1, segment.p_filesz, fileSize)) return ElfFileCheck::SegmentCut;
  return ElfFileCheck::Whole;
}

// The section table is not mapped, but a file cut anywhere before its end
// is cut, whatever else still fits.
ElfFileCheck CheckSectionTable(int fd, const Header& header, uint64_t fileSize) {
  // An offset of 0 means the file has no section table.
  if (header.e_shoff == 0) return ElfFileCheck::Whole;  // none
  if (header.e_shentsize != sizeof(Section) || !Fits(header.e_shoff, 1, sizeof(Section), fileSize))
    return ElfFileCheck::HeadersCut;
  uint64_t count = header.e_shnum;
  if (count == 0) {  // too many for the header: the first entry holds the count
    Section first{};
    if (!ReadAt(fd, &first, sizeof first, header.e_shoff)) return ElfFileCheck::Unreadable;
    // If this first entry's count is 0 as well, the Fits test below passes at once.
    count = first.sh_size;
  }
  return Fits(header.e_shoff, count, sizeof(Section), fileSize) ? ElfFileCheck::Whole
                                                                : ElfFileCheck::HeadersCut;
}

ElfFileCheck CheckOpenFile(int fd, const struct stat& st) {
  const auto fileSize = static_cast<uint64_t>(st.st_size);
  Header header{};
  if (fileSize < sizeof header) return ElfFileCheck::NotElf;
  if (!ReadAt(fd, &header, sizeof header, 0)) return ElfFileCheck::Unreadable;
  if (std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0) return ElfFileCheck::NotElf;
  // Only ET_DYN files pass; an ET_EXEC executable is reported as OtherKind.
  if (header.e_ident[EI_CLASS] != kNativeClass || header.e_ident[EI_DATA] != kNativeByteOrder ||
      header.e_ident[EI_VERSION] != EV_CURRENT || header.e_type != ET_DYN)
    return ElfFileCheck::OtherKind;
  if (kNativeMachine != EM_NONE && header.e_machine != kNativeMachine) return ElfFileCheck::OtherMachine;
  const ElfFileCheck segments = CheckSegments(fd, header, fileSize);
  // A segment problem is reported first; the section table is checked only when the segments are
  // whole.
  return segments != ElfFileCheck::Whole ? segments : CheckSectionTable(fd, header, fileSize);
}

}  // namespace

const char* ElfFileCheckName(ElfFileCheck check) {
  switch (check) {
    case ElfFileCheck::Whole:
      return "a whole library";
    case ElfFileCheck::Missing:
      return "no such file";
    case ElfFileCheck::Unreadable:
      return "cannot be read";
    case ElfFileCheck::NotRegular:
      return "not a regular file";
    case ElfFileCheck::NotElf:
      return "not an ELF file";
    case ElfFileCheck::OtherKind:
      return "not a shared library of this system";
    case ElfFileCheck::OtherMachine:
      return "built for another machine";
    case ElfFileCheck::HeadersCut:
      return "cut short: its headers reach past its end";
    case ElfFileCheck::SegmentCut:
      return "cut short: a segment reaches past its end";
  }
  // Reached only for a value outside the enumerators.
  return "?";
}

ElfFileCheck CheckElfFile(const std::filesystem::path& path) {
  int fd = -1;
  struct stat st {};
  switch (OpenRegularFile(path, O_RDONLY, fd, st)) {
    case FileOpen::Opened:
      break;
    case FileOpen::Missing:
      return ElfFileCheck::Missing;
    case FileOpen::NotRegular:
      return ElfFileCheck::NotRegular;
    case FileOpen::Failed:
      return ElfFileCheck::Unreadable;
  }
  // The descriptor is closed here for every result, because CheckOpenFile returns early without
  // closing it.
  const ElfFileCheck check = CheckOpenFile(fd, st);
  ::close(fd);
  return check;
}

}  // namespace platform
