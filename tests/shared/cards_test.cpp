/*
 * Checks the helpers of shared/cards.h: turning a one-bit value into an index, packing a card code
 * and reading its fields back, and counting a seat from one's own seat.
 */
#include "shared/cards.h"

#include <gtest/gtest.h>

#include "shared/seats.h"

using namespace shared;

TEST(BitToIndex, CountsHalvings) {
  const struct {
    int16_t in;
    int want;
  } cases[] = {{1, 0}, {2, 1}, {4, 2}, {8, 3}, {0, 0}, {-4, 0}, {3, 1}, {6, 2}};
  for (const auto& c : cases) EXPECT_EQ(BitToIndex(c.in), c.want) << c.in;
}

TEST(CardCode, FieldsAndPictureIndex) {
  const CardCode c = MakeCardCode(14, kSpades, true, 5, 200);
  EXPECT_EQ(CardRank(c), 14);
  EXPECT_EQ(CardSuitBit(c), kSpades);
  EXPECT_TRUE(CardIsWild(c));
  EXPECT_EQ(CardStandsForRank(c), 5);
  EXPECT_EQ(CardId(c), 200);
  // The picture index is the rank plus 16 times the suit's index. Spades take index 3, so 14 + 48
  // = 62. Diamonds take 0, so the result is 3. Hearts take 2, so 15 + 32 = 47.
  EXPECT_EQ(CardPictureIndex(c), 14 + 16 * 3);
  EXPECT_EQ(CardPictureIndex(MakeCardCode(3, kDiamonds)), 3);
  EXPECT_EQ(CardPictureIndex(MakeCardCode(15, kHearts)), 47);
  EXPECT_FALSE(CardIsWild(0x20000));  // only the value 1 marks a wild card
}

TEST(RelativeSeat, FromSeatBitAndOwnSeatBit) {
  EXPECT_EQ(RelativeSeat(4, 4), 0);
  EXPECT_EQ(RelativeSeat(8, 4), 1);
  EXPECT_EQ(RelativeSeat(1, 4), 2);
  EXPECT_EQ(RelativeSeat(2, 4), 3);
  EXPECT_EQ(RelativeSeat(0x82, 0x01), 1);  // high nibbles ignored
}
