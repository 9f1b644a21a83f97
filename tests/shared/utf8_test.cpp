/*
 * Checks AppendUtf8 on one character of each encoded width, appended after existing text,
 * including a lone surrogate written as the three bytes of its own code point.
 */
#include "shared/utf8.h"

#include <gtest/gtest.h>

using namespace shared;

TEST(AppendUtf8, EachWidthAndTheSurrogatesOwnForm) {
  const struct {
    char32_t c;
    const char* want;
  } cases[] = {
      {U'A', "A"},
      {0xE9, "\xC3\xA9"},
      {0x4E2D, "\xE4\xB8\xAD"},
      {0xE000, "\xEE\x80\x80"},  // a user-defined GBK character
      {0x1F600, "\xF0\x9F\x98\x80"},
      {0xD800, "\xED\xA0\x80"},  // unpaired, kept as its own three bytes
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<unsigned>(c.c));
    std::string out = "x";
    AppendUtf8(out, c.c);
    EXPECT_EQ(out, std::string("x") + c.want);
  }
}
