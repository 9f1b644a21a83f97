/*
 * Tests GetPrivateProfileString and WritePrivateProfileString on real files, in a temporary folder
 * per test. Reads cover line shapes, quoting, ASCII-only case folding, GBK double-byte names, and
 * cutting a value to the caller's buffer without splitting a character. Writes and deletions must
 * change only their own lines and keep the file's line ends. When a write cannot be done, it must
 * report false and leave the file and its mode as they were. A ProfileWriteBatch holds a file's
 * writes until it ends, and UTF-16 files are read as GBK and written back in UTF-16. Expected
 * bytes come from the Gbk and Utf16File helpers.
 */
#include "platform/profile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "platform/profile_files.h"

namespace fs = std::filesystem;
using platform::GetPrivateProfileString;
using platform::WritePrivateProfileString;
using platform::test::Gbk;
using platform::test::Utf16File;
using platform::test::Utf16Units;

namespace {

// Each test gets its own folder, but the cases inside one test share it, so every case sets up its
// file again before it runs.
class ProfileFile : public ::testing::Test {
 protected:
  // With no name this is the default file; Path("") is the folder itself, which the permission
  // tests change.
  fs::path Path(const std::string& name = "test.ini") const {
    return fs::path(m_dir.path().toStdString()) / name;
  }

  // Binary mode lets line ends reach the file unchanged; the stream truncates any earlier contents
  // and closes at the end of the statement.
  void Put(const std::string& bytes, const std::string& name = "test.ini") const {
    std::ofstream(Path(name), std::ios::binary) << bytes;
  }

  // nullopt means the file could not be opened, which lets the write cases tell no file apart from
  // an empty one.
  std::optional<std::string> Contents(const std::string& name = "test.ini") const {
    std::ifstream in(Path(name), std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

  // What a reader with a roomy buffer gets, with "<default>" for the default.
  std::string Get(const std::string& section, const std::string& key) const {
    // 4096 bytes is far above any value these cases read, so Get never meets the cutting that the
    // buffer tests cover.
    char buffer[4096];
    const size_t n = GetPrivateProfileString(section, key, "<default>", buffer, sizeof buffer, Path());
    // The call must also end the string: the byte at the returned length has to be zero.
    EXPECT_EQ(buffer[n], '\0');
    return std::string(buffer, n);
  }

  // Removed with everything in it when the fixture ends.
  QTemporaryDir m_dir;
};

// One read: the file's bytes, the names asked for, and the value expected, where "<default>" means
// the default came back.
struct ReadCase {
  const char* what;
  std::string file;
  std::string section;
  std::string key;
  std::string want;
};

TEST_F(ProfileFile, ReadsTheValueOfEveryLineShapeAWindowsFileCanHold) {
  // The GBK bytes of one character, a lead byte and a trail byte; the last case keeps only the
  // lead byte.
  const std::string zhong = Gbk("中");
  // Used both in the header and in the asked section name, so the reader must take the pair as one
  // character rather than stop at its second byte.
  const std::string bracketTrail = "\x81\x5D";  // a double-byte character whose trail byte is "]"
  // Two cases share one file: there only the first [a] is searched, so k gives 1 and j=3 under [A]
  // gives the default.
  const ReadCase cases[] = {
      {"plain CRLF", "[a]\r\nk=v\r\n", "a", "k", "v"},
      {"names without regard to case", "[Dialect2]\nNUM=4\n", "dIALECT2", "num", "4"},
      {"blanks around names and value", "  [ a ]  \n\t k \t=\t v w \t\n", "a", "k", "v w"},
      {"blanks around the asked names", "[a]\nk=v\n", " a ", "\tk ", "v"},
      {"double quotes go, the blanks inside stay", "[a]\nk=\"  x  \"\n", "a", "k", "  x  "},
      {"single quotes go", "[a]\nk='x'\n", "a", "k", "x"},
      {"quotes that do not match stay", "[a]\nk=\"x'\n", "a", "k", "\"x'"},
      {"a lone quote stays", "[a]\nk=\"\n", "a", "k", "\""},
      {"only the outer pair of quotes goes", "[a]\nk=\"\"x\"\"\n", "a", "k", "\"x\""},
      {"empty value is not the default", "[a]\nk=\n", "a", "k", ""},
      {"value holding =", "[a]\nk=x=y\n", "a", "k", "x=y"},
      {"comment line", "[a]\n;k=1\nk=2\n", "a", "k", "2"},
      {"indented comment line", "[a]\n  ;k=1\n", "a", "k", "<default>"},
      {"semicolon inside a value is text", "[a]\nk=1 ;note\n", "a", "k", "1 ;note"},
      {"line without = is no key", "[a]\nk\nk=2\n", "a", "k", "2"},
      {"first of duplicate keys", "[a]\nk=1\nK=2\n", "a", "k", "1"},
      {"first of duplicate sections", "[a]\nk=1\n[A]\nk=2\nj=3\n", "a", "k", "1"},
      {"a later duplicate section is never read", "[a]\nk=1\n[A]\nk=2\nj=3\n", "a", "j", "<default>"},
      {"key before any section", "k=1\n[a]\nj=2\n", "a", "k", "<default>"},
      {"key of another section", "[a]\nj=1\n[b]\nk=2\n", "a", "k", "<default>"},
      {"text after the bracket", "[a] ; note\nk=v\n", "a", "k", "v"},
      {"a [ line without ] opens no section", "[b\nk=2\n", "b", "k", "<default>"},
      {"CR-only line ends", "[a]\rk=v\rj=w", "a", "j", "w"},
      {"mixed line ends", "[a]\r\nk=v\rj=w\nm=x", "a", "m", "x"},
      {"no line end at the end", "[a]\nk=v", "a", "k", "v"},
      {"missing section", "[a]\nk=v\n", "b", "k", "<default>"},
      {"empty file", "", "a", "k", "<default>"},
      {"empty key name", "[a]\n=v\n", "a", "", "v"},
      {"GBK names and value", "[" + Gbk("方言") + "]\n" + Gbk("名字") + "=" + Gbk("鹤汀话") + "\n",
       Gbk("方言"), Gbk("名字"), Gbk("鹤汀话")},
      {"a trail byte like ] does not end the header", "[" + bracketTrail + "x]\nk=v\n", bracketTrail + "x",
       "k", "v"},
      {"case folds ASCII letters only, never a trail byte", "[\x81\x41]\nk=v\n", "\x81\x61", "k",
       "<default>"},
      {"a lead byte before = reads alone", "[a]\nk" + zhong.substr(0, 1) + "=v\n", "a",
       "k" + zhong.substr(0, 1), "v"},
  };
  for (const ReadCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Put truncates, so a longer file from the case before leaves no tail behind.
    Put(c.file);
    EXPECT_EQ(Get(c.section, c.key), c.want);
  }
}

// A missing file, a missing folder, an empty path and a folder in the file's place all give the
// default, and the count returned leaves out the end zero.
TEST_F(ProfileFile, MissingFileOrFolderReadsTheDefaultWithoutItsTrailingSpaces) {
  char buffer[32];
  // The default "d  " comes back as "d" with length 1 once its trailing blanks are dropped.
  EXPECT_EQ(GetPrivateProfileString("a", "k", "d  ", buffer, sizeof buffer, Path("none.ini")), 1u);
  EXPECT_STREQ(buffer, "d");
  // An empty default gives 0 and an empty string.
  EXPECT_EQ(GetPrivateProfileString("a", "k", "", buffer, sizeof buffer, Path("no/such/folder.ini")), 0u);
  EXPECT_STREQ(buffer, "");
  EXPECT_EQ(GetPrivateProfileString("a", "k", "d", buffer, sizeof buffer, fs::path()), 1u);
  // A folder named like an INI file reads as no file.
  fs::create_directory(Path("folder.ini"));
  EXPECT_EQ(GetPrivateProfileString("a", "k", "d", buffer, sizeof buffer, Path("folder.ini")), 1u);
}

// The buffer is 1024 bytes, so at most 1023 value bytes fit before the end zero.
TEST_F(ProfileFile, LongValueIsCutToTheBufferWithoutSplittingACharacter) {
  const std::string zhong = Gbk("中");
  struct {
    const char* what;
    std::string value;
    // Expected length. For example, 1022 'a' bytes take indices 0 to 1021 and the two-byte
    // character would need 1022 and 1023, past the last usable index 1022, so the cut falls before
    // it at 1022; with 1021 'a' bytes the character ends at 1022 and 1023 bytes fit.
    size_t want;
  } const cases[] = {
      {"fits exactly", std::string(1023, 'a'), 1023},
      {"cut at 1023", std::string(1100, 'a'), 1023},
      {"character would straddle the cut", std::string(1022, 'a') + zhong + "b", 1022},
      {"character ends at the cut", std::string(1021, 'a') + zhong + "b", 1023},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Put("[a]\r\nk=" + c.value + "\r\n");
    // Blanks fill the buffer first so that the last check can see which bytes the call wrote.
    std::string buffer(1024, ' ');
    EXPECT_EQ(GetPrivateProfileString("a", "k", "", buffer.data(), buffer.size(), Path()), c.want);
    EXPECT_EQ(buffer.substr(0, c.want), c.value.substr(0, c.want));
    EXPECT_EQ(buffer[c.want], '\0');
    EXPECT_EQ(buffer.substr(c.want + 1), std::string(1023 - c.want, ' '));  // the rest is left alone
  }
}

TEST_F(ProfileFile, TinyBuffersGetWhatFits) {
  Put("[a]\nk=" + Gbk("中") + "\n");
  char buffer[3] = {'x', 'x', 'x'};
  // A zero-size buffer is not written at all, not even with an end zero.
  EXPECT_EQ(GetPrivateProfileString("a", "k", "", buffer, 0, Path()), 0u);
  EXPECT_EQ(buffer[0], 'x');
  EXPECT_EQ(GetPrivateProfileString("a", "k", "", buffer, 2, Path()), 0u);  // one byte is half a character
  EXPECT_EQ(buffer[0], '\0');
  // Three bytes hold the two-byte character and the end zero.
  EXPECT_EQ(GetPrivateProfileString("a", "k", "", buffer, 3, Path()), 2u);
  EXPECT_EQ(std::string(buffer, 2), Gbk("中"));
}

struct WriteCase {
  const char* what;
  std::optional<std::string> before;  // nullopt: no file
  std::string section;
  // With no key the whole section is deleted; with a key, a missing value deletes that key.
  std::optional<std::string> key;
  std::optional<std::string> value;
  std::optional<std::string> after;  // nullopt: still no file
};

// Each case starts from no file or from its before bytes and compares the whole file after one
// write, so any change outside the edit fails the case.
TEST_F(ProfileFile, WritesAndDeletesEditOnlyTheirOwnLines) {
  // In the in-place case, "  K = old  " becomes "  K=new": the indent and the key's stored
  // spelling stay, while the blanks around = and after the value go.
  const WriteCase cases[] = {
      {"creates the file", std::nullopt, "a", "k", "v", "[a]\r\nk=v\r\n"},
      {"creates a section at the end in the file's line ends", "[a]\nk=1\n", "b", "j", "2",
       "[a]\nk=1\n[b]\nj=2\n"},
      {"ends the last line first", "[a]\nk=1", "b", "j", "2", "[a]\nk=1\n[b]\nj=2\n"},
      {"replaces in place, keeping indent, spelling and other lines",
       "; top\r\n[a]\r\n  K = old  \r\nz=1\r\n[b]\r\nk=2\r\n", "A", "k", "new",
       "; top\r\n[a]\r\n  K=new\r\nz=1\r\n[b]\r\nk=2\r\n"},
      {"replaces the first of duplicate keys", "[a]\nk=1\nk=2\n", "a", "k", "3", "[a]\nk=3\nk=2\n"},
      {"writes into the first of duplicate sections", "[a]\nx=1\n[a]\ny=2\n", "a", "k", "v",
       "[a]\nx=1\nk=v\n[a]\ny=2\n"},
      {"appends after the last key of the section", "[a]\nx=1\n\n; b follows\n[b]\ny=2\n", "a", "k", "v",
       "[a]\nx=1\nk=v\n\n; b follows\n[b]\ny=2\n"},
      {"appends to an empty section after its header", "[a]\n[b]\n", "a", "k", "v", "[a]\nk=v\n[b]\n"},
      {"appends to a last line without line end", "[a]\nx=1", "a", "k", "v", "[a]\nx=1\nk=v\n"},
      {"keeps CR-only line ends", "[a]\rx=1\r", "a", "y", "2", "[a]\rx=1\ry=2\r"},
      {"writes the value as given, spaces and quotes too", "[a]\n", "a", "k", "  \"v\"  ",
       "[a]\nk=  \"v\"  \n"},
      {"a line break in the value becomes a space", "[a]\n", "a", "k", "x\r\n[b]", "[a]\nk=x  [b]\n"},
      {"blanks around the names go", std::nullopt, " a ", " k ", "v", "[a]\r\nk=v\r\n"},
      {"deletes every line of the key in the section", "[a]\r\nk=1\r\nj=2\r\nK=3\r\n[b]\r\nk=4\r\n", "a", "k",
       std::nullopt, "[a]\r\nj=2\r\n[b]\r\nk=4\r\n"},
      {"deleting a missing key changes nothing", "[a]\nj=2\n", "a", "k", std::nullopt, "[a]\nj=2\n"},
      {"deleting in a missing section changes nothing", "[a]\nk=2\n", "b", "k", std::nullopt, "[a]\nk=2\n"},
      {"deletes every section of the name with its lines", "[a]\nk=1\n;c\n[b]\nj=2\n[A]\nm=3\n", "a",
       std::nullopt, std::nullopt, "[b]\nj=2\n"},
      {"deleting from a missing file creates none", std::nullopt, "a", "k", std::nullopt, std::nullopt},
      {"deleting a section of a missing file creates none", std::nullopt, "a", std::nullopt, std::nullopt,
       std::nullopt},
  };
  for (const WriteCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Removes the file from the case before, so a case with no before starts with no file.
    fs::remove(Path());
    if (c.before) Put(*c.before);
    // Turns the optional string fields into optional views to match the call, keeping nullopt as
    // nullopt.
    const std::optional<std::string_view> key =
        c.key ? std::optional<std::string_view>(*c.key) : std::nullopt;
    const std::optional<std::string_view> value =
        c.value ? std::optional<std::string_view>(*c.value) : std::nullopt;
    // Every case must report success, deletions of missing keys and sections included.
    EXPECT_TRUE(WritePrivateProfileString(c.section, key, value, Path()));
    EXPECT_EQ(Contents(), c.after);
  }
}

TEST_F(ProfileFile, WrittenValuesReadBackAndOthersStay) {
  ASSERT_TRUE(WritePrivateProfileString("juNum:1", "name( 0 )", Gbk("鹤汀"), Path()));
  // The value is stored with its blanks, as the final bytes show, but Get reads it back trimmed to
  // "+12".
  ASSERT_TRUE(WritePrivateProfileString("juNum:1", "count( 5 )( 0 )", "  +12  ", Path()));
  ASSERT_TRUE(WritePrivateProfileString("juNum:2", "name( 0 )", "x", Path()));
  // These names differ from the first write only in ASCII case, so this replaces name( 0 ) in
  // [juNum:1] instead of adding a line.
  ASSERT_TRUE(WritePrivateProfileString("JUNUM:1", "NAME( 0 )", Gbk("新"), Path()));
  EXPECT_EQ(Get("juNum:1", "name( 0 )"), Gbk("新"));
  EXPECT_EQ(Get("juNum:1", "count( 5 )( 0 )"), "+12");
  EXPECT_EQ(Get("juNum:2", "name( 0 )"), "x");
  // A new file gets CRLF line ends, and each key goes after the last key of its own section.
  EXPECT_EQ(Contents(), "[juNum:1]\r\nname( 0 )=" + Gbk("新") +
                            "\r\ncount( 5 )( 0 )=  +12  \r\n[juNum:2]\r\nname( 0 )=x\r\n");
}

TEST_F(ProfileFile, ABatchWritesTheSameFileOnceAtItsEnd) {
  const std::string before = "[juNum:1]\r\nname( 0 )=old\r\n[keep]\r\nk=1\r\n";
  Put(before);
  {
    // The braces scope the batch: its writes are held while it lives and reach the disk when it is
    // destroyed.
    const platform::ProfileWriteBatch batch(Path());
    ASSERT_TRUE(WritePrivateProfileString("juNum:1", "name( 0 )", Gbk("鹤汀"), Path()));
    ASSERT_TRUE(WritePrivateProfileString("juNum:2", "count( 0 )", "3", Path()));
    // A missing key is deleted here, and the key-by-key replay below leaves this step out, which
    // shows that it adds no bytes.
    ASSERT_TRUE(WritePrivateProfileString("keep", "gone", std::nullopt, Path()));
    EXPECT_EQ(Get("juNum:2", "count( 0 )"), "3");  // reads see the gathered writes
    EXPECT_EQ(Contents(), before);                 // the disk does not, yet
  }
  const std::string batched = *Contents();
  Put(before);
  ASSERT_TRUE(WritePrivateProfileString("juNum:1", "name( 0 )", Gbk("鹤汀"), Path()));
  ASSERT_TRUE(WritePrivateProfileString("juNum:2", "count( 0 )", "3", Path()));
  EXPECT_EQ(batched, *Contents());  // the bytes of key-by-key writes
}

TEST_F(ProfileFile, ABatchKeepsEachWritesAnswer) {
  {  // a missing file that is only deleted from is not created
    const platform::ProfileWriteBatch batch(Path());
    EXPECT_TRUE(WritePrivateProfileString("a", "k", std::nullopt, Path()));
  }
  EXPECT_FALSE(Contents());
  Put("[a]\r\nk=1\r\n");
  // Owner read only: the batched write to this file has to report false right away, not at the
  // batch's end.
  fs::permissions(Path(), fs::perms::owner_read);
  {
    const platform::ProfileWriteBatch batch(Path());
    EXPECT_FALSE(WritePrivateProfileString("a", "k", "2", Path()));
    EXPECT_TRUE(WritePrivateProfileString("a", "k", "2", Path("other.ini")));  // another file: at once
    EXPECT_EQ(Contents("other.ini"), "[a]\r\nk=2\r\n");
  }
  // The refused write left the read-only file as it was once the batch ended.
  EXPECT_EQ(Contents(), "[a]\r\nk=1\r\n");
}

TEST_F(ProfileFile, NamesThatCannotReadBackAreRefusedAndTheFileStays) {
  const std::string before = "[a]\nk=1\n";
  struct {
    const char* what;
    std::string section;
    std::string key;
  } const cases[] = {
      {"section with ]", "a]b", "k"},
      {"section with a line break", "a\nb", "k"},
      {"section ending in a lead byte that would pair with ]", "a\xD6", "k"},
      {"key with =", "a", "k=x"},
      {"key that is a comment", "a", ";k"},
      {"key that looks like a header", "a", "[k]"},
      {"key with a line break", "a", "k\rx"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Put(before);
    // Every case gives a value, so only the name decides the refusal.
    EXPECT_FALSE(WritePrivateProfileString(c.section, c.key, "v", Path()));
    EXPECT_EQ(Contents(), before);
  }
}

TEST_F(ProfileFile, FailedWriteReportsFalseAndKeepsWhatWasThere) {
  EXPECT_FALSE(WritePrivateProfileString("a", "k", "v", Path("no/such/folder.ini")));
  // No folder is made along the path.
  EXPECT_FALSE(fs::exists(Path("no")));
  EXPECT_FALSE(WritePrivateProfileString("a", "k", "v", fs::path()));

  fs::create_directory(Path("folder.ini"));
  // A folder in the file's place is neither written into nor replaced.
  EXPECT_FALSE(WritePrivateProfileString("a", "k", "v", Path("folder.ini")));
  EXPECT_TRUE(fs::is_directory(Path("folder.ini")));
}

TEST_F(ProfileFile, UnreadableFileOrReadOnlyFolderKeepsTheFile) {
  if (::geteuid() == 0) GTEST_SKIP() << "permissions do not bind root";
  Put("[a]\nk=1\n");
  // No permission bits at all, so the file cannot even be read.
  fs::permissions(Path(), fs::perms::none);
  EXPECT_FALSE(WritePrivateProfileString("a", "k", "2", Path()));  // unreadable: never replaced blind
  fs::permissions(Path(), fs::perms::owner_read | fs::perms::owner_write);
  // The file is readable again, but the folder loses write permission, so no new entry can be made
  // in it.
  fs::permissions(Path(""), fs::perms::owner_read | fs::perms::owner_exec);
  EXPECT_FALSE(WritePrivateProfileString("a", "k", "2", Path()));  // read-only folder
  // Gives the folder its permissions back so the temporary folder can be removed at the end.
  fs::permissions(Path(""), fs::perms::owner_all);
  EXPECT_EQ(Contents(), "[a]\nk=1\n");
}

// The write goes through a symlink: the link must stay a link, the target must get the new bytes
// and keep its mode, and the folder must end with just its two entries, so no temporary file is
// left.
TEST_F(ProfileFile, ReplacingLeavesNoTemporaryFileAndKeepsModeAndLinks) {
  Put("[a]\nk=1\n", "real.ini");
  fs::permissions(Path("real.ini"), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  fs::create_symlink("real.ini", Path("link.ini"));
  ASSERT_TRUE(WritePrivateProfileString("a", "k", "2", Path("link.ini")));
  EXPECT_TRUE(fs::is_symlink(Path("link.ini")));
  EXPECT_EQ(Contents("real.ini"), "[a]\nk=2\n");
  EXPECT_EQ(fs::status(Path("real.ini")).permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  int entries = 0;
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator(Path(""))) ++entries;
  EXPECT_EQ(entries, 2);
}

TEST_F(ProfileFile, ReadOnlyFileRefusesEveryWriteAndStays) {
  const std::string before = "[a]\r\nk=1\r\n";
  const fs::perms readOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
  // Every case must fail on a read-only file and keep its bytes and mode, even writing the value
  // already there or deleting a missing key.
  struct {
    const char* what;
    std::string section;
    std::optional<std::string> key;
    std::optional<std::string> value;
  } const cases[] = {
      {"replace a value", "a", "k", "2"},
      {"write the value it has", "a", "k", "1"},
      {"add a section", "b", "k", "2"},
      {"delete a key", "a", "k", std::nullopt},
      {"delete a missing key", "a", "j", std::nullopt},
      {"delete a section", "a", std::nullopt, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Put(before);
    fs::permissions(Path(), readOnly);
    const std::optional<std::string_view> key =
        c.key ? std::optional<std::string_view>(*c.key) : std::nullopt;
    const std::optional<std::string_view> value =
        c.value ? std::optional<std::string_view>(*c.value) : std::nullopt;
    EXPECT_FALSE(WritePrivateProfileString(c.section, key, value, Path()));
    EXPECT_EQ(Contents(), before);
    EXPECT_EQ(fs::status(Path()).permissions(), readOnly);
    // Owner write is given back so that the next case's Put can truncate the file.
    fs::permissions(Path(), fs::perms::owner_read | fs::perms::owner_write);
  }
  EXPECT_TRUE(WritePrivateProfileString("a", "k", "2", Path()));  // writable again
  EXPECT_EQ(Contents(), "[a]\r\nk=2\r\n");
}

TEST_F(ProfileFile, Utf16FileIsReadInGbk) {
  // The files are UTF-16LE with a byte-order mark, while the asked names and the expected values
  // are GBK bytes.
  const ReadCase cases[] = {
      {"ASCII", Utf16File("[a]\r\nk=v\r\n"), "a", "k", "v"},
      {"names and value in Chinese", Utf16File("[方言]\r\n名字=鹤汀话\r\n"), Gbk("方言"), Gbk("名字"),
       Gbk("鹤汀话")},
      {"a character whose UTF-8 would pair with ] in GBK", Utf16File("[中]\nk=v\n"), Gbk("中"), "k", "v"},
      {"names without regard to ASCII case", Utf16File("[Dialect2]\nNUM=4\n"), "dIALECT2", "num", "4"},
      {"blanks and quotes", Utf16File("[a]\n k = \" x \" \n"), "a", "k", " x "},
      {"a character GBK lacks reads as ?", Utf16File("[a]\nk=x😀y\n"), "a", "k", "x?y"},
      {"a private-use character reads as its user-defined pair", Utf16File("[a]\nk=\uE000\n"), "a", "k",
       "\xAA\xA1"},
      {"a name GBK lacks is not the name ?", Utf16File("[a]\nk😀=1\nk?=2\n"), "a", "k?", "2"},
      {"missing key", Utf16File("[a]\nk=v\n"), "a", "j", "<default>"},
      {"only the byte-order mark", Utf16File(""), "a", "k", "<default>"},
      {"UTF-16 without the mark is no INI text", Utf16Units("[a]\nk=v\n"), "a", "k", "<default>"},
  };
  for (const ReadCase& c : cases) {
    SCOPED_TRACE(c.what);
    Put(c.file);
    EXPECT_EQ(Get(c.section, c.key), c.want);
  }

  Put(Utf16File("[a]\nk=中文中\n"));  // the buffer counts GBK bytes
  // Six bytes hold two two-byte characters and the end zero; a third character would need bytes 4
  // and 5 plus a zero, so the result is 4.
  char buffer[6];
  EXPECT_EQ(GetPrivateProfileString("a", "k", "", buffer, sizeof buffer, Path()), 4u);
  EXPECT_EQ(std::string(buffer), Gbk("中文"));
}

TEST_F(ProfileFile, Utf16FileIsWrittenInUtf16AndKeepsWhatGbkLacks) {
  // before and after are UTF-8 text turned into UTF-16 files by Utf16File; the emoji lines show
  // that lines the edit leaves alone keep characters GBK cannot hold.
  struct {
    const char* what;
    std::string before;
    std::string section;
    std::optional<std::string> key;
    std::optional<std::string> value;
    std::string after;
  } const cases[] = {
      {"replaces in place", "[a]\r\nk=1\r\n", "a", "k", "鹤汀", "[a]\r\nk=鹤汀\r\n"},
      {"appends a section in the file's line ends", "[a]\nk=1\n", "方言", "名字", "新",
       "[a]\nk=1\n[方言]\n名字=新\n"},
      {"keeps other lines that GBK cannot hold", "[a]\nx=😀\nk=1\n", "a", "k", "2", "[a]\nx=😀\nk=2\n"},
      {"finds a section whose UTF-8 would pair with ] in GBK", "[中]\nk=1\n", "中", "k", "2", "[中]\nk=2\n"},
      {"a user-defined pair becomes its private-use character", "[a]\n", "a", "k", "\uE000",
       "[a]\nk=\uE000\n"},
      {"deletes a key", "[a]\nk=1\nj=😀\n", "a", "k", std::nullopt, "[a]\nj=😀\n"},
      {"deletes a section", "[b]\nj=😀\n[a]\nk=1\n", "a", std::nullopt, std::nullopt, "[b]\nj=😀\n"},
      {"gives a file of only the mark its first section", "", "a", "k", "v", "[a]\r\nk=v\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Put(Utf16File(c.before));
    // Names and values are passed as GBK bytes, as callers pass them, while the expected file is
    // built straight from the UTF-8 text.
    const std::string key = c.key ? Gbk(*c.key) : "";
    const std::string value = c.value ? Gbk(*c.value) : "";
    EXPECT_TRUE(
        WritePrivateProfileString(Gbk(c.section), c.key ? std::optional<std::string_view>(key) : std::nullopt,
                                  c.value ? std::optional<std::string_view>(value) : std::nullopt, Path()));
    EXPECT_EQ(Contents(), Utf16File(c.after));
  }
}

TEST_F(ProfileFile, Utf16FileKeepsAnUnpairedSurrogateAndAnOddLastByte) {
  const std::string loneHigh("\x00\xD8", 2);  // U+D800 with no low surrogate after it
  // The file holds a lone high surrogate and a stray last byte "Z", neither of which is
  // well-formed UTF-16.
  Put(Utf16File("[a]\nx=") + loneHigh + Utf16Units("\nk=1\n") + "Z");
  EXPECT_EQ(Get("a", "x"), "?");
  // After the write, the surrogate and the stray byte stay byte for byte; only k's line changes.
  ASSERT_TRUE(WritePrivateProfileString("a", "k", "2", Path()));
  EXPECT_EQ(Contents(), Utf16File("[a]\nx=") + loneHigh + Utf16Units("\nk=2\n") + "Z");
}

}  // namespace
