/*
 * Tests CanBeat, which takes this player's play as ranks with its type and count, and the play to
 * beat as relayed cards with its type and count. When leading (type 0), only types 12 and 13 beat.
 * Plays of one type need equal counts and a higher first rank, 13 beats 12, and 14 beats every
 * lower type. A relayed wild in first place counts at its stood-for rank, or at its own rank
 * without one.
 */
#include "rules/can_beat.h"

#include <gtest/gtest.h>

#include <sstream>

#include "card_notation.h"

using rules::CanBeat;
using rules_test::Cards;

namespace {

struct BeatCase {
  const char* name;
  int myType;
  const char* my;  // the reading's card ranks in play order
  int prevType;
  const char* prev;  // the relayed cards
  bool want;
};

// Turns notation into plain ranks through CardRank, for the side that CanBeat takes as ranks.
std::vector<int16_t> Ranks(const char* text) {
  std::vector<int16_t> ranks;
  for (const shared::CardCode card : Cards(text))
    ranks.push_back(static_cast<int16_t>(shared::CardRank(card)));
  return ranks;
}

}  // namespace

TEST(CanBeat, ComparesTypeCountAndFirstRank) {
  const BeatCase cases[] = {
      {"leading: a bomb", 13, "5 5 5 5", 0, "", true},
      {"leading: a soft bomb", 12, "5 5 5 5", 0, "", true},
      {"leading: anything else", 5, "5 5 5", 0, "", false},
      {"higher straight of the same length", 3, "5 6 7 8 9", 3, "4 5 6 7 8", true},
      {"straight against a longer straight", 3, "5 6 7 8 9", 3, "4 5 6 7 8 9", false},
      {"longer straight against a shorter one", 3, "4 5 6 7 8 9", 3, "3 4 5 6 7", false},
      {"kickers play no part", 6, "4 4 4 3", 6, "3 3 3 K", true},
      {"pair of twos over pair of aces", 2, "2 2", 2, "A A", true},
      {"equal ranks never beat", 2, "A A", 2, "A A", false},
      {"soft bomb against a hard bomb", 12, "5 5 5 5", 13, "3 3 3 3", false},
      {"hard bomb against a soft bomb", 13, "3 3 3 3", 12, "A A A W>A", true},
      {"higher soft bomb", 12, "6 6 6 6", 12, "5 5 5 W>5", true},
      {"triple with single of four cards against one of eight", 6, "5 5 5 3", 6, "3 3 3 4 4 4 6 7", false},
      {"nothing the classifier makes beats the top bomb", 13, "2 2 2 2", 14, "3 3 3 3", false},
      {"the top bomb beats every lower type", 14, "3 3 3 3", 13, "2 2 2 2", true},
      {"a higher type that is no bomb", 7, "5 5 5 6 6", 6, "3 3 3 4", false},
      {"first relayed card is a wild: its stood-for rank counts (was its own rank 10)", 3, "4 5 6 7 8", 3,
       "W>3 4 5 6 7", true},
      {"first relayed card is a wild standing for a higher rank", 3, "4 5 6 7 8", 3, "W>9 5 6 7 8", false},
      {"a relayed wild without a stood-for rank counts at its own rank", 2, "6 6", 2, "W5 5", true},
      {"a relayed wild without a stood-for rank, lower pair", 2, "4 4", 2, "W5 5", false},
  };
  // For example, 4 5 6 7 8 beats W>3 4 5 6 7 because the first relayed rank is the stood-for 3,
  // but not W>9 5 6 7 8, whose first rank counts as 9.
  for (const BeatCase& c : cases) {
    SCOPED_TRACE(c.name);
    const auto my = Ranks(c.my);
    const auto prev = Cards(c.prev);
    EXPECT_EQ(CanBeat(my, static_cast<int16_t>(my.size()), static_cast<int16_t>(c.myType), prev,
                      static_cast<int16_t>(prev.size()), static_cast<int16_t>(c.prevType)),
              c.want);
  }
}

TEST(CanBeat, EmptyRanksOrCardsNeverBeatTheSameType) {
  const auto prev = Cards("5 5");
  const std::vector<int16_t> none;
  // Counts larger than the vectors: an empty rank list or empty relayed cards never beats.
  EXPECT_FALSE(CanBeat(none, 2, 2, prev, 2, 2));
  const std::vector<int16_t> my{9, 9};
  EXPECT_FALSE(CanBeat(my, 2, 2, {}, 2, 2));
}
