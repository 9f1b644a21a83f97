// A write batch must leave the file byte for byte as the same writes made one
// by one do, whichever way it takes (an append or a replacement), and an
// append that is cut off must never harm what the file held before.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "platform/profile.h"
#include "platform/profile_files.h"
#include "platform/profile_text.h"

namespace fs = std::filesystem;
using platform::GetPrivateProfileString;
using platform::ProfileWriteBatch;
using platform::WritePrivateProfileString;
using platform::test::Gbk;
using platform::test::Utf16File;

namespace {

// One write: a value, or a deletion (no value).
struct KeyWrite {
  std::string section;
  std::string key;
  std::optional<std::string> value;
};

using Hand = std::vector<KeyWrite>;

// A hand's record as the hand history writes it, in small: names with
// Chinese text, an empty value, rows with spaces and a line break, colours.
Hand HandRecord(int n) {
  const std::string section = "juNum:" + std::to_string(n);
  Hand hand;
  hand.push_back({section, "name( 0 )", Gbk("东家") + std::to_string(n)});
  hand.push_back({section, "PicIndex( 0 )", ""});
  hand.push_back({section, "count( 0 )", "3"});
  hand.push_back({section, "count( 0 )( 0 )", Gbk("房间底金：100")});
  hand.push_back({section, "count( 0 )( 1 )", "    indented  "});
  hand.push_back({section, "count( 0 )( 2 )", "a\r\nb"});
  hand.push_back({section, "count( 0 ) ForeColor", "255"});
  return hand;
}

class ProfileBatch : public ::testing::Test {
 protected:
  fs::path Path(const std::string& name = "info.vk") const {
    return fs::path(m_dir.path().toStdString()) / name;
  }

  void Put(const std::optional<std::string>& bytes, const std::string& name = "info.vk") const {
    fs::remove(Path(name));
    if (bytes) std::ofstream(Path(name), std::ios::binary) << *bytes;
  }

  std::optional<std::string> Contents(const std::string& name = "info.vk") const {
    std::ifstream in(Path(name), std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

  // Each write's answer, in order.
  std::vector<bool> Write(const Hand& hand, const std::string& name = "info.vk") const {
    std::vector<bool> answers;
    for (const KeyWrite& w : hand) {
      const std::optional<std::string_view> value =
          w.value ? std::optional<std::string_view>(*w.value) : std::nullopt;
      answers.push_back(WritePrivateProfileString(w.section, w.key, value, Path(name)));
    }
    return answers;
  }

  std::vector<bool> WriteBatched(const Hand& hand, const std::string& name = "info.vk") const {
    const ProfileWriteBatch batch(Path(name));
    return Write(hand, name);
  }

  std::string Get(const std::string& section, const std::string& key, const std::string& name = "info.vk") {
    char buffer[1024];
    const size_t n = GetPrivateProfileString(section, key, "<none>", buffer, sizeof buffer, Path(name));
    return std::string(buffer, n);
  }

  ino_t Inode() const {
    struct stat st {};
    ::stat(Path().c_str(), &st);
    return st.st_ino;
  }

  QTemporaryDir m_dir;
};

TEST_F(ProfileBatch, WritesHandsAsKeyByKeyWritesDo) {
  const struct {
    const char* what;
    std::optional<std::string> before;
  } cases[] = {
      {"missing file", std::nullopt},
      {"empty file", ""},
      {"CRLF lines", "[a]\r\nk=1\r\n"},
      {"LF lines", "; note\n[a]\nk=1\n"},
      {"CR lines", "[a]\rk=1\r"},
      {"no line end at the end", "[a]\r\nk=1"},
      {"the hand's section is there", "[juNum:2]\r\nname( 0 )=old\r\nx=1\r\n[b]\r\nk=1\r\n"},
      {"the hand's section in another spelling", "[ JUNUM:3 ] note\r\ncount( 0 )=9\r\n"},
      {"an indented header and brackets in values", "[a]\r\nk=[juNum:1]\r\n  [juNum:1]\r\nj=2\r\n"},
      {"a header without ] is no section", "[juNum:1\r\nk=1\r\n"},
      {"GBK text", "[" + Gbk("方言") + "]\r\n" + Gbk("名字") + "=" + Gbk("鹤汀话") + "\r\n"},
      {"UTF-16", Utf16File("[a]\r\nk=😀\r\n")},
      {"UTF-16 of the mark alone", Utf16File("")},
      {"UTF-16 with the hand's section", Utf16File("[juNum:1]\nname( 0 )=鹤\n")},
      {"UTF-16 with an odd last byte", Utf16File("[a]\r\nk=1\r\n") + "Z"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<Hand> hands = {HandRecord(1), HandRecord(2), HandRecord(3), HandRecord(2)};
    hands[1].push_back({"juNum:2", "NAME( 0 )", "again"});  // a key written twice in one hand
    hands[3].push_back({"juNum:2", "count( 0 )( 1 )", std::nullopt});

    Put(c.before);
    std::vector<std::vector<bool>> oneByOne;
    for (const Hand& hand : hands) oneByOne.push_back(Write(hand));
    const std::optional<std::string> want = Contents();

    Put(c.before);
    std::vector<std::vector<bool>> batched;
    for (const Hand& hand : hands) batched.push_back(WriteBatched(hand));
    EXPECT_EQ(Contents(), want);
    EXPECT_EQ(batched, oneByOne);
  }
}

TEST_F(ProfileBatch, AReadOnlyFileRefusesTheBatchAndStays) {
  const std::string before = "[a]\r\nk=1\r\n";
  Put(before);
  fs::permissions(Path(), fs::perms::owner_read | fs::perms::group_read);
  EXPECT_EQ(WriteBatched(HandRecord(1)), std::vector<bool>(HandRecord(1).size(), false));
  EXPECT_EQ(Contents(), before);
  EXPECT_EQ(fs::status(Path()).permissions(), fs::perms::owner_read | fs::perms::group_read);
}

TEST_F(ProfileBatch, ANewSectionIsAppendedAndAnOldOneRewritten) {
  Put("[keep]\r\nk=1\r\n");
  fs::permissions(Path(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  const ino_t inode = Inode();
  WriteBatched(HandRecord(1));
  WriteBatched(HandRecord(2));
  EXPECT_EQ(Inode(), inode);  // the same file, grown at its end
  EXPECT_EQ(Get("juNum:2", "name( 0 )"), Gbk("东家") + "2");
  Hand again = HandRecord(1);
  again[0].value = "again";
  WriteBatched(again);  // written in place of the old hand: the file is replaced
  EXPECT_NE(Inode(), inode);
  EXPECT_EQ(Get("juNum:1", "name( 0 )"), "again");
  EXPECT_EQ(fs::status(Path()).permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

// Whatever part of an appended hand reaches the file, the hands before it
// read as they did, and the next hand is written as today's writer writes it
// after such a tail.
TEST_F(ProfileBatch, ACutOffAppendLeavesTheEarlierHandsWhole) {
  Put(std::nullopt);
  WriteBatched(HandRecord(1));
  WriteBatched(HandRecord(2));
  const std::string earlier = *Contents();
  WriteBatched(HandRecord(3));
  const std::string whole = *Contents();
  ASSERT_TRUE(std::string_view(whole).starts_with(earlier));

  for (size_t cut = earlier.size(); cut < whole.size(); ++cut) {
    SCOPED_TRACE(cut);
    const std::string torn = whole.substr(0, cut);
    Put(torn);
    for (int n : {1, 2})
      for (const KeyWrite& w : HandRecord(n)) {
        std::string want = *w.value;
        if (want == "a\r\nb") want = "a  b";
        if (want == "    indented  ") want = "indented";
        EXPECT_EQ(Get(w.section, w.key), want) << w.key;
      }
    std::string want = torn;  // today's writer, key by key, in memory
    for (const KeyWrite& w : HandRecord(4))
      want = *platform::EditProfileText(want, w.section, w.key, *w.value);
    WriteBatched(HandRecord(4));
    EXPECT_EQ(Contents(), want);
  }
}

TEST_F(ProfileBatch, AFailedAppendLeavesTheFileAsItWas) {
  const std::string before = "[a]\r\nk=1\r\n";
  Put(before);
  // The file may grow by a few bytes only: the append fails part-way.
  struct rlimit old {};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
  struct rlimit small = old;
  small.rlim_cur = before.size() + 8;
  const auto oldHandler = ::signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  WriteBatched(HandRecord(1));
  ::setrlimit(RLIMIT_FSIZE, &old);
  ::signal(SIGXFSZ, oldHandler);
  EXPECT_EQ(Contents(), before);
}

// The bytes ProfileTextAppendedBy promises are those of the edits made one
// by one on the whole text, over texts and edits of many shapes.
TEST(ProfileTextAppendedBy, AddsWhatTheEditsAddOneByOne) {
  const std::vector<std::string> lines = {
      "[a]",   "[B]", " [ c ] x", "[juNum:1", "k=1",        "K = 2", ";[a]",
      "x [b]", "",    "\t[d]",    "j=[c]",    "[\xB7\xBD]", "k",     "count( 0 )=3"};
  const std::vector<std::string> ends = {"\r\n", "\n", "\r"};
  const std::vector<std::string> sections = {"a", "b", "C", " d ", "e", "juNum:1", "\xB7\xBD"};
  const std::vector<std::string> keys = {"k", "K", "j", " x "};
  std::mt19937 random(7);
  auto pick = [&](const auto& from) { return from[random() % from.size()]; };
  int appended = 0;
  for (int round = 0; round < 4000; ++round) {
    std::string text;
    for (unsigned n = random() % 6; n > 0; --n) text += pick(lines) + pick(ends);
    if (random() % 5 == 0) text += pick(lines);  // maybe no line end at the end
    std::vector<platform::ProfileEdit> edits;
    for (unsigned n = 1 + random() % 5; n > 0; --n) {
      platform::ProfileEdit edit{pick(sections), pick(keys), std::to_string(random() % 10)};
      if (random() % 6 == 0) edit.value.reset();
      if (random() % 12 == 0) edit.key.reset();
      edits.push_back(edit);
    }
    for (const auto encoding : {platform::ProfileEncoding::Gbk, platform::ProfileEncoding::Utf8}) {
      std::optional<std::string> want = text;
      for (const auto& e : edits) {
        const auto key = e.key ? std::optional<std::string_view>(*e.key) : std::nullopt;
        const auto value = e.value ? std::optional<std::string_view>(*e.value) : std::nullopt;
        want = platform::EditProfileText(*want, e.section, key, value, encoding);
        ASSERT_TRUE(want);
      }
      const std::optional<std::string> added = platform::ProfileTextAppendedBy(text, edits, encoding);
      if (!added) continue;
      ++appended;
      EXPECT_EQ(text + *added, *want) << "text: " << text << " first section: " << edits[0].section;
    }
  }
  EXPECT_GT(appended, 1000);  // the edits of new sections took the short way
}

}  // namespace
