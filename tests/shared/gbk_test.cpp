#include "shared/gbk.h"

#include <gtest/gtest.h>

using namespace shared;

TEST(Gbk, RoundTripsChineseText) {
  const std::string text = "正在连接服务器...";
  const std::string gbk = Utf8ToGbk(text);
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
  EXPECT_EQ(GbkToUtf8(std::string("a\0b", 3)), std::string("a\0b", 3));
}

TEST(Gbk, PrefixNeverSplitsADoubleByteCharacter) {
  const std::string gbk = "a" + Utf8ToGbk("中文");  // 1 + 2 + 2 bytes
  EXPECT_EQ(GbkPrefix(gbk, 5), gbk);
  EXPECT_EQ(GbkPrefix(gbk, 4), gbk.substr(0, 3));
  EXPECT_EQ(GbkPrefix(gbk, 2), "a");
  EXPECT_EQ(GbkPrefix(gbk, 0), "");
}
