/*
 * Tests the two UTF-8 helpers. TakeUtf8Text reads text of a reported length from a buffer of a
 * given capacity and returns it only if it is valid UTF-8. PutUtf8Text writes text into a buffer
 * and returns the number of bytes written. Both cut at the last whole character that fits.
 */
#include <gtest/gtest.h>

#include "items/abi/plugin_text.h"

using namespace items;

TEST(PluginText, TextLongerThanItsBufferIsCutOnACharacterBoundary) {
  const std::string zhong = "\xE4\xB8\xAD";     // 中, three bytes
  const std::string pile = "\xF0\x9F\x80\x84";  // a four-byte character
  const struct {
    const char* name;
    std::string bytes;
    uint32_t capacity;
    std::string want;
  } cases[] = {
      {"fits", "ab" + zhong, 5, "ab" + zhong},
      {"cut after a whole character", "ab" + zhong + "c", 5, "ab" + zhong},
      {"cut one byte into a character", "ab" + zhong, 3, "ab"},
      {"cut two bytes into a character", "ab" + zhong, 4, "ab"},
      {"cut three bytes into a four-byte character", "a" + pile, 4, "a"},
      {"cut into the only character", zhong, 2, ""},
      {"nothing room", "abc", 0, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto length = static_cast<uint32_t>(c.bytes.size());
    // For example, "ab" plus a three-byte character with capacity 4: a, b and the first two bytes
    // fit, the character is incomplete, so the result is "ab".
    const auto have = TakeUtf8Text(c.bytes.data(), c.capacity, length);
    ASSERT_TRUE(have.has_value());
    EXPECT_EQ(*have, c.want);
  }
}

TEST(PluginText, TextThatIsNotUtf8IsRefused) {
  const struct {
    const char* name;
    std::string bytes;
    uint32_t capacity;
  } cases[] = {
      {"GBK bytes", "\xD6\xD0\xCE\xC4", 16},
      {"a lone continuation byte",
       "a\x80"
       "b",
       16},
      {"a character cut inside a text that fits", "a\xE4\xB8", 16},
      {"an overlong form", "\xC0\xAF", 16},
      {"a surrogate", "\xED\xA0\x80", 16},
      {"above U+10FFFF", "\xF4\x90\x80\x80", 16},
      {"bad bytes before the cut",
       "\xFF"
       "abcdef",
       4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Validity is checked on the kept bytes, so an invalid first byte fails even when the cut
    // would drop the rest.
    EXPECT_FALSE(TakeUtf8Text(c.bytes.data(), c.capacity, static_cast<uint32_t>(c.bytes.size())).has_value());
  }
}

TEST(PluginText, TheClientsTextGoesIntoTheBufferCutOnACharacterBoundary) {
  char buffer[4] = {};
  // "a" plus three bytes fills all 4 bytes exactly and "b" is dropped. "ab" plus three bytes
  // writes only 2.
  EXPECT_EQ(PutUtf8Text("a\xE4\xB8\xAD"
                        "b",
                        buffer, 4),
            4u);
  EXPECT_EQ(PutUtf8Text("ab\xE4\xB8\xAD", buffer, 4), 2u);
  EXPECT_EQ(std::string(buffer, 2), "ab");
}
