// Libraries of the installation are loaded from exactly the path named, and
// only once the file is a whole library: a cut copy is refused before the
// system maps it, as mapping past a file's end kills the process.
#include <elf.h>
#include <gtest/gtest.h>
#include <link.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstring>

#include "platform/elf_file_check.h"
#include "platform/native_path.h"
#include "platform/shared_library.h"
#include "support/library_files.h"
#include "support/named_pipe.h"

using platform::CheckElfFile;
using platform::ElfFileCheck;
using platform::NativePath;
using platform::SharedLibrary;
using namespace testsupport;

namespace {

// The file bytes of the loadable segment that ends last.
struct LastSegment {
  // Byte offsets in the file: the start is the segment's first byte and the end lies one past its
  // last byte.
  qsizetype start = 0;
  qsizetype end = 0;
};

// Writes a copy of the ELF file at from without its section table, which
// needs none to load: the header names none and the file ends with the last
// segment's bytes. Its cuts then meet no section table that lies past them.
LastSegment WriteCopyWithoutSections(const QString& from, const QString& to) {
  QFile source(from);
  // Every failure returns an empty LastSegment with end 0, which the tests reject through their
  // ASSERT_GT checks.
  if (!source.open(QIODevice::ReadOnly)) return {};
  QByteArray bytes = source.readAll();
  ElfW(Ehdr) header{};
  if (bytes.size() < qsizetype{sizeof header}) return {};
  std::memcpy(&header, bytes.constData(), sizeof header);
  LastSegment last;
  qsizetype end = 0;
  for (int i = 0; i < header.e_phnum; ++i) {
    ElfW(Phdr) segment{};
    // Program header i lies at e_phoff plus i entries of the header size.
    const qsizetype at = static_cast<qsizetype>(header.e_phoff + i * sizeof segment);
    if (at + qsizetype{sizeof segment} > bytes.size()) return {};
    std::memcpy(&segment, bytes.constData() + at, sizeof segment);
    // end covers segments of every type, so the truncation below keeps each segment's bytes, not
    // only the loadable ones.
    const auto segmentEnd = static_cast<qsizetype>(segment.p_offset + segment.p_filesz);
    end = std::max(end, segmentEnd);
    // Only a PT_LOAD segment reaching further than the last one recorded replaces it.
    if (segment.p_type == PT_LOAD && segmentEnd > last.end)
      last = {static_cast<qsizetype>(segment.p_offset), segmentEnd};
  }
  // Clearing the offset, count and name index leaves the header naming no section table.
  header.e_shoff = 0;
  header.e_shnum = 0;
  header.e_shstrndx = 0;
  std::memcpy(bytes.data(), &header, sizeof header);
  // Cuts the file at the furthest segment byte. For example, if the segments end at 0x5000 and the
  // section table starts at 0x6000, the copy is 0x5000 bytes long.
  bytes.truncate(end);
  QFile::remove(to);
  QFile target(to);
  // A short write counts as failure, since a partial copy would not be the file described.
  if (!target.open(QIODevice::WriteOnly) || target.write(bytes) != bytes.size()) return {};
  return last;
}

}  // namespace

TEST(ElfFileCheck, ARealLibraryIsWholeAndEveryCutOfItIsNot) {
  const QString library = QStringLiteral(WEB_PANE_LIBRARY);
  QTemporaryDir folder;
  const QString copy = folder.path() + QStringLiteral("/libcopy.so");
  // The checks and cuts work on a copy in the temporary folder, never on the library itself.
  ASSERT_TRUE(PlaceCopy(library, copy));
  EXPECT_EQ(CheckElfFile(NativePath(copy)), ElfFileCheck::Whole);
  // For each cut point, the copy is rewritten truncated at that offset. Any result but Whole
  // passes, since different cuts fail different checks.
  for (const qsizetype at : CutPoints(QFile(library).size())) {
    SCOPED_TRACE(at);
    ASSERT_TRUE(WriteCutCopy(library, copy, at));
    EXPECT_NE(CheckElfFile(NativePath(copy)), ElfFileCheck::Whole);
  }
}

// Without a section table, only the segment check stands between a copy cut
// inside its last segment and the system's loader (and SIGBUS).
TEST(ElfFileCheck, ALibraryWithoutSectionsIsWholeAndACutInItsLastSegmentIsNot) {
  QTemporaryDir folder;
  const QString copy = folder.path() + QStringLiteral("/libnosections.so");
  const LastSegment last = WriteCopyWithoutSections(QStringLiteral(WEB_PANE_LIBRARY), copy);
  // end greater than start + 1 means the copy was written and both cut points below lie past the
  // segment's start and before its end.
  ASSERT_GT(last.end, last.start + 1);
  EXPECT_EQ(CheckElfFile(NativePath(copy)), ElfFileCheck::Whole);
  const QString cut = folder.path() + QStringLiteral("/libcut.so");
  // For a last segment spanning 4096 to 12288, the copy is cut at 8192 and at 12287.
  for (const qsizetype at : {(last.start + last.end) / 2, last.end - 1}) {
    SCOPED_TRACE(at);
    ASSERT_TRUE(WriteCutCopy(copy, cut, at));
    // With no section table past the cut, only the segment check can notice, so exactly SegmentCut
    // is expected.
    EXPECT_EQ(CheckElfFile(NativePath(cut)), ElfFileCheck::SegmentCut);
  }
}

// Loaded in a child: the web engine's libraries stay in the process.
TEST(ElfFileCheckDeathTest, ALibraryWithoutSectionsLoads) {
  // The threadsafe style runs the child as a fresh run of the test program rather than a plain
  // fork.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  QTemporaryDir folder;
  const QString copy = folder.path() + QStringLiteral("/libnosections.so");
  ASSERT_GT(WriteCopyWithoutSections(QStringLiteral(WEB_PANE_LIBRARY), copy).end, 0);
  // The block runs in the child. std::_Exit ends it without running destructors or atexit
  // handlers. The code is 0 only if the library both loads and resolves tcwebpane_create.
  EXPECT_EXIT(
      {
        SharedLibrary library(copy);
        const bool loaded = library.Load(SharedLibrary::Binding::Lazy) && library.Resolve("tcwebpane_create");
        std::_Exit(loaded ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

TEST(ElfFileCheck, FilesThatAreNoLibrary) {
  QTemporaryDir folder;
  const QString text = folder.path() + QStringLiteral("/text.so");
  QFile file(text);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  // 140 bytes of text, so the file does not begin with the ELF magic bytes.
  file.write(QByteArray("not a library\n").repeated(10));
  file.close();
  const QString empty = folder.path() + QStringLiteral("/empty.so");
  // Opening a temporary QFile for writing creates the empty file, which is closed when the
  // statement ends.
  ASSERT_TRUE(QFile(empty).open(QIODevice::WriteOnly));
  const struct {
    const char* name;
    QString path;
    ElfFileCheck want;
  } cases[] = {
      {"missing", folder.path() + QStringLiteral("/none.so"), ElfFileCheck::Missing},
      {"a folder", folder.path(), ElfFileCheck::NotRegular},
      {"text", text, ElfFileCheck::NotElf},
      {"empty", empty, ElfFileCheck::NotElf},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(CheckElfFile(NativePath(c.path)), c.want);
  }
}

TEST(ElfFileCheck, ANamedPipeIsNoLibraryAndIsNotWaitedOn) {
  QTemporaryDir folder;
  const std::filesystem::path pipe = NativePath(folder.path() + QStringLiteral("/libpipe.so"));
  ASSERT_TRUE(MakeNamedPipe(pipe));
  // Starts at Whole so a passing check shows the call ran and produced another value.
  ElfFileCheck check = ElfFileCheck::Whole;
  // Opening a named pipe for reading blocks until a writer appears, so the check must decide
  // without such an open.
  EXPECT_TRUE(ReturnsWithoutWaitingOn({pipe}, [&] { check = CheckElfFile(pipe); }));
  EXPECT_EQ(check, ElfFileCheck::NotRegular);
}

TEST(SharedLibrary, LoadsTheFileNamedAndNoCopyBesideIt) {
  QTemporaryDir folder;
  const QString named = folder.path() + QStringLiteral("/libtcwebpane.so");
  ASSERT_TRUE(PlaceCopy(QStringLiteral(WEB_PANE_STUB), named));
  QStringList decoys;
  // A copy sits in each decoy folder. None of them may be mapped after loading, showing the exact
  // path named was used.
  for (const QString& sub : DecoyFolders()) {
    decoys << folder.path() + QLatin1Char('/') + sub + QStringLiteral("/libtcwebpane.so");
    ASSERT_TRUE(PlaceCopy(QStringLiteral(WEB_PANE_STUB), decoys.back()));
  }
  SharedLibrary library(named);
  ASSERT_TRUE(library.Load(SharedLibrary::Binding::Now)) << library.ErrorString().toStdString();
  EXPECT_NE(library.Resolve("tcwebpane_create"), nullptr);
  // LoadedFile gives the path named while loaded and an empty string after Unload.
  EXPECT_EQ(library.LoadedFile(), named);
  EXPECT_TRUE(ProcessMaps(named));
  for (const QString& decoy : decoys) EXPECT_FALSE(ProcessMaps(decoy)) << decoy.toStdString();
  library.Unload();
  EXPECT_FALSE(ProcessMaps(named));
  EXPECT_EQ(library.LoadedFile(), QString());
}

TEST(SharedLibrary, AFileThatIsNoWholeLibraryIsNeverHandedToTheSystem) {
  QTemporaryDir folder;
  const QString cut = folder.path() + QStringLiteral("/libcut.so");
  // One byte short of the stub's full size, which the check reports as HeadersCut.
  ASSERT_TRUE(
      WriteCutCopy(QStringLiteral(WEB_PANE_STUB), cut, QFile(QStringLiteral(WEB_PANE_STUB)).size() - 1));
  SharedLibrary library(cut);
  EXPECT_FALSE(library.Load(SharedLibrary::Binding::Lazy));
  EXPECT_EQ(library.FileCheck(), ElfFileCheck::HeadersCut);
  // startsWith leaves room for more detail after the fixed words.
  EXPECT_TRUE(library.ErrorString().startsWith(cut + QStringLiteral(" is no library: cut short")))
      << library.ErrorString().toStdString();
  // The refused file must never have been mapped into the process.
  EXPECT_FALSE(ProcessMaps(cut));
}

TEST(SharedLibrary, ALibraryBuiltForAnotherMachineIsNeverHandedToTheSystem) {
  QTemporaryDir folder;
  const QString copy = folder.path() + QStringLiteral("/libother.so");
  ASSERT_TRUE(PlaceCopyForMachine(QStringLiteral(WEB_PANE_LIBRARY), copy, kOtherMachine));
  SharedLibrary library(copy);
  EXPECT_FALSE(library.Load(SharedLibrary::Binding::Lazy));
  EXPECT_EQ(library.FileCheck(), ElfFileCheck::OtherMachine);
  // The whole message is compared, so its wording is fixed: path, then " is no library: built for
  // another machine".
  EXPECT_EQ(library.ErrorString().toStdString(),
            copy.toStdString() + " is no library: built for another machine");
  EXPECT_FALSE(ProcessMaps(copy));
}
