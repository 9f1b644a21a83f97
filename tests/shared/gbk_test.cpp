/*
 * Tests conversion between UTF-8 and GBK (code page 936): round trips, the question mark written
 * for characters or bytes that have no counterpart, prefixes that are cut only on character
 * boundaries, and the user-defined areas that map row by row onto private-use characters from
 * U+E000.
 */
#include "shared/gbk.h"

#include <gtest/gtest.h>

#include "shared/utf8.h"

using namespace shared;

TEST(Gbk, RoundTripsChineseText) {
  const std::string text = "正在连接服务器...";
  const std::string gbk = Utf8ToGbk(text);
  // Seven Chinese characters take two bytes each and the three dots take one byte each, so the
  // result is 17 bytes.
  EXPECT_EQ(gbk.size(), 7 * 2 + 3u);
  EXPECT_EQ(GbkToUtf8(gbk), text);
}

TEST(Gbk, KnownBytes) {
  EXPECT_EQ(Utf8ToGbk("中"), "\xD6\xD0");
  EXPECT_EQ(GbkToUtf8("\xD6\xD0"), "中");
  EXPECT_EQ(GbkToUtf8("\x80"), "€");  // code page 936 puts the euro sign at 0x80
}

TEST(Gbk, CharacterTheCodePageLacksBecomesQuestionMark) {
  EXPECT_EQ(Utf8ToGbk("a😀b"), "a?b");
  EXPECT_EQ(Utf8ToGbk("a\xFF"
                      "b"),
            "a?b");  // invalid UTF-8
}

TEST(Gbk, InvalidBytesDecodeWithoutLosingTheRest) {
  EXPECT_EQ(GbkToUtf8("ab\xD6"), "ab?");  // lone lead byte at the end
  EXPECT_EQ(GbkToUtf8("\xD6"
                      "1\xD6\xD0"),
            "?1中");  // lead byte before a byte no pair takes
  // A NUL byte passes through in both directions, so the conversion goes by the string's size and
  // not by a terminating zero.
  EXPECT_EQ(GbkToUtf8(std::string("a\0b", 3)), std::string("a\0b", 3));
}

TEST(Gbk, PrefixNeverSplitsADoubleByteCharacter) {
  const std::string gbk = "a" + Utf8ToGbk("中文");  // 1 + 2 + 2 bytes
  EXPECT_EQ(GbkPrefix(gbk, 5), gbk);
  // A limit of 4 would end inside the second character, just after its lead byte. The prefix
  // therefore drops that character whole and stays at 3 bytes.
  EXPECT_EQ(GbkPrefix(gbk, 4), gbk.substr(0, 3));
  EXPECT_EQ(GbkPrefix(gbk, 2), "a");
  EXPECT_EQ(GbkPrefix(gbk, 0), "");
}

namespace {

std::string Utf8Of(char32_t c) {
  std::string out;
  AppendUtf8(out, c);
  return out;
}

}  // namespace

TEST(Gbk, UserDefinedPairsAreThePrivateUseCharactersOfWindows) {
  struct {
    const char* what;
    std::string gbk;
    char32_t c;
  } const cases[] = {
      {"first of AAA1-AFFE", "\xAA\xA1", 0xE000},      {"end of its first row", "\xAA\xFE", 0xE05D},
      {"start of its second row", "\xAB\xA1", 0xE05E}, {"last of AAA1-AFFE", "\xAF\xFE", 0xE233},
      {"first of F8A1-FEFE", "\xF8\xA1", 0xE234},      {"last of F8A1-FEFE", "\xFE\xFE", 0xE4C5},
      {"first of A140-A7A0", "\xA1\x40", 0xE4C6},      {"the trail before 7F", "\xA1\x7E", 0xE504},
      {"the trail after 7F", "\xA1\x80", 0xE505},      {"end of its first row", "\xA1\xA0", 0xE525},
      {"start of its second row", "\xA2\x40", 0xE526}, {"last of A140-A7A0", "\xA7\xA0", 0xE765},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(GbkToUtf8("a" + c.gbk + "b"), "a" + Utf8Of(c.c) + "b");
    EXPECT_EQ(Utf8ToGbk("a" + Utf8Of(c.c) + "b"), "a" + c.gbk + "b");
  }
  EXPECT_EQ(Utf8ToGbk(Utf8Of(0xE766)), "?");  // past the areas: a character the code page lacks
}

TEST(Gbk, UserDefinedAreasFillU_E000ToU_E765RowByRow) {
  struct Area {
    int firstLead, lastLead, firstTrail, lastTrail;
  };
  const Area areas[] = {{0xAA, 0xAF, 0xA1, 0xFE}, {0xF8, 0xFE, 0xA1, 0xFE}, {0xA1, 0xA7, 0x40, 0xA0}};
  char32_t next = 0xE000;
  for (const Area& area : areas)
    for (int lead = area.firstLead; lead <= area.lastLead; ++lead)
      for (int trail = area.firstTrail; trail <= area.lastTrail; ++trail) {
        // 0x7F is skipped as a trail byte and takes no code point. That is why A1 7E and A1 80 are
        // neighbours at U+E504 and U+E505.
        if (trail == 0x7F) continue;
        const std::string gbk{static_cast<char>(lead), static_cast<char>(trail)};
        ASSERT_EQ(GbkToUtf8(gbk), Utf8Of(next)) << std::hex << lead << trail;
        ASSERT_EQ(Utf8ToGbk(Utf8Of(next)), gbk) << std::hex << lead << trail;
        ++next;
      }
  // AAA1-AFFE holds 564 pairs (6 rows of 94), F8A1-FEFE holds 658 (7 rows of 94) and A140-A7A0
  // holds 672 (7 rows of 96). Together that is 1894 = 0x766 characters after U+E000.
  EXPECT_EQ(next, char32_t{0xE766});
}

// A pair is taken whole whenever its second byte lies in a trail range, even if the pair is
// unassigned; both bytes then give a single '?'. If the second byte cannot be a trail, only the
// lead becomes '?' and the next byte is read again on its own. Such bytes include '=' or '1' below
// 0x40, 0x7F, 0xFF, NUL and the end of the text.
TEST(Gbk, APairIsReadWholeAndABrokenPairGivesUpOnlyItsLeadByte) {
  struct {
    const char* what;
    std::string gbk;
    std::string want;
  } const cases[] = {
      {"unassigned pair takes its trail byte along", "\xA2\xABz", "?z"},
      {"unassigned pair whose trail would start a pair", "\xD7\xFA\xD6\xD0", "?中"},
      {"unassigned pair whose trail is ASCII", "\xFE\x50[", "?["},
      {"user-defined pair whose trail is ASCII", "\xA1\x40x", "\uE4C6x"},
      {"lead before a byte no pair takes", "\xD6=", "?="},
      {"lead before 0x7F", "\x81\x7F", "?\x7F"},
      {"lead before 0xFF", "\x81\xFF", "??"},
      {"lead at the end", "ab\xD6", "ab?"},
      {"0xFF alone", "\xFFq", "?q"},
      {"lead before NUL leaves the NUL", std::string("\xD6\0b", 3), std::string("?\0b", 3)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(GbkToUtf8(c.gbk), c.want);
  }
}
