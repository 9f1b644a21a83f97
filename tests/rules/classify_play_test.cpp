/*
 * Runs ClassifyPlay over card strings parsed by Cards and compares two things: the returned type
 * code, and the readings left in the global table, formatted by DescribeReadings as "type:
 * stood-for ranks / card rows", with "-" when no wild card stands for anything. Most cases go
 * through the table-driven RunCases helper, and a few tests read g_anReadings and g_nReadingCount
 * directly. Every call overwrites the global table, so each check must come straight after its own
 * call. The groups cover leading, following a wanted type, wild cards played alone, ranks outside
 * the histogram, the reading limit and bad counts.
 */
#include "rules/classify_play.h"

#include <gtest/gtest.h>

#include "card_notation.h"

using rules::ClassifyPlay;
using rules_test::Cards;
using rules_test::DescribeReadings;

namespace {

// One table-driven case. The defaults of 13 cards in hand and round state 0 describe an ordinary
// lead; only the lone-wild cases override them.
struct ClassifyCase {
  const char* name;
  const char* cards;  // natural cards first, wild cards after them
  // In every shown case, 0 means leading with nothing to follow, and the classifier then reads the
  // cards every way it can.
  int wantedType;
  // A value of 0 means the play is refused, and every refusing case here also expects an empty
  // reading list.
  int want;
  // Compared as an ordered vector, so the order of the readings matters; the cases list them by
  // rising rank.
  std::vector<std::string> readings;
  int ownHandCount = 13;
  int roundState = 0;
};

// SCOPED_TRACE tags any failure with the case name and its cards, so one loop can run many cases
// and still show which one failed.
void RunCases(const std::vector<ClassifyCase>& cases) {
  for (const ClassifyCase& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " [" + c.cards + "]");
    const auto cards = Cards(c.cards);
    // The count passed is the size of the whole parsed string, so these cases never classify just
    // a prefix; RefusesACountOutsideTheCards covers that.
    const int16_t have =
        ClassifyPlay(static_cast<int16_t>(c.wantedType), static_cast<int16_t>(cards.size()), cards,
                     static_cast<int16_t>(c.ownHandCount), static_cast<uint8_t>(c.roundState));
    EXPECT_EQ(have, c.want);
    // Reads the global table right after this case's call, before the next case overwrites it.
    EXPECT_EQ(DescribeReadings(rules::g_readingTable, static_cast<int>(cards.size())), c.readings);
  }
}

}  // namespace

// Traced example: with "5 6 7 W W" the two wilds can stand for 3 4, 4 8 or 8 9, which gives three
// straights ordered by their lowest card. With "5 9 W W" the wilds can join either natural to make
// a triple, which gives two readings of type 6 with the lower triple first.
TEST(ClassifyPlay, ReadsEveryWayWhenLeading) {
  RunCases({
      {"wild completes the pair run", "3 3 4 4 5 W", 0, 4, {"4: 5 / 3 3 4 4 5 5"}},
      {"two triples with a pair, lower triple first",
       "3 3 4 4 W",
       0,
       7,
       {"7: 3 / 3 3 3 4 4", "7: 4 / 4 4 4 3 3"}},
      {"wild at either end of a straight", "5 6 7 8 W", 0, 3, {"3: 4 / 4 5 6 7 8", "3: 9 / 5 6 7 8 9"}},
      {"two wilds, three straights",
       "5 6 7 W W",
       0,
       3,
       {"3: 3 4 / 3 4 5 6 7", "3: 4 8 / 4 5 6 7 8", "3: 8 9 / 5 6 7 8 9"}},
      {"two naturals and two wilds, lower triple first",
       "5 9 W W",
       0,
       6,
       {"6: 5 5 / 5 5 5 9", "6: 9 9 / 9 9 9 5"}},
      {"soft bomb of two naturals", "5 5 W W", 0, 12, {"12: 5 5 / 5 5 5 5"}},
      {"soft bomb of one natural", "9 W W W", 0, 12, {"12: 9 9 9 / 9 9 9 9"}},
      {"four wilds are a soft bomb of threes (fourth rank kept apart)",
       "W W W W",
       0,
       12,
       {"12: 3 3 3 3 / 3 3 3 3"}},
      {"hard bomb", "5 5 5 5", 0, 13, {"13: - / 5 5 5 5"}},
      {"triple with a single", "5 5 5 6", 0, 6, {"6: - / 5 5 5 6"}},
      {"spare wilds make a pair at the lowest free rank", "9 9 9 W W", 0, 7, {"7: 3 3 / 9 9 9 3 3"}},
      {"spare wild makes a single at the lowest free rank",
       "3 3 3 4 4 4 5 W",
       0,
       6,
       {"6: 6 / 3 3 3 4 4 4 5 6"}},
      {"four with two singles", "6 6 6 6 3 9", 0, 9, {"9: - / 6 6 6 6 3 9"}},
      {"four with a pair", "6 6 6 6 3 3", 0, 10, {"10: - / 6 6 6 6 3 3"}},
      {"four with two pairs", "6 6 6 6 3 3 9 9", 0, 11, {"11: - / 6 6 6 6 3 3 9 9"}},
      {"four with kickers never takes a wild", "6 6 6 6 3 W", 0, 0, {}},
      {"four with two pairs never takes a wild", "6 6 6 6 3 3 9 W", 0, 0, {}},
      {"two kickers of one rank are not two singles", "3 3 3 4 4 4 5 5", 0, 0, {}},
      {"consecutive triples", "K K K A A A", 0, 5, {"5: - / K K K A A A"}},
      {"consecutive triples top at the ace", "A A A 2 2 2", 0, 0, {}},
      {"a lone triple of twos", "2 2 2", 0, 5, {"5: - / 2 2 2"}},
      {"straight to the ace", "10 J Q K A", 0, 3, {"3: - / 10 J Q K A"}},
      {"the two never joins a straight", "J Q K A 2", 0, 0, {}},
      {"natural and wild of other ranks pair at the natural's rank", "5 W", 0, 2, {"2: 5 / 5 5"}},
      {"two naturals of other ranks", "5 6", 0, 0, {}},
      {"natural and wild of one rank record the wild's rank (one stood-for row per wild card)",
       "5 W5",
       0,
       2,
       {"2: 5 / 5 5"}},
      {"two wilds of other own ranks pair without the all-wild rule, a row for each wild",
       "W5 W9",
       0,
       2,
       {"2: 9 9 / 9 9"}},
      {"triple of a natural pair and a wild", "7 7 W", 0, 5, {"5: 7 / 7 7 7"}},
  });
}

// A non-zero wanted type narrows the search. A pair is not found when a single is wanted, yet
// four-card plays are still classified as a bomb or a triple with a single. A bomb type, or a code
// outside the type range such as 40 or -3, finds nothing.
TEST(ClassifyPlay, RestrictsTheSearchToTheWantedType) {
  RunCases({
      {"a pair is not searched after a single", "5 5", 1, 0, {}},
      {"four cards are classified whatever is wanted: bomb", "5 5 5 5", 1, 13, {"13: - / 5 5 5 5"}},
      {"four cards are classified whatever is wanted: triple with single",
       "5 5 5 6",
       1,
       6,
       {"6: - / 5 5 5 6"}},
      {"following a straight finds the same straights",
       "5 6 7 8 W",
       3,
       3,
       {"3: 4 / 4 5 6 7 8", "3: 9 / 5 6 7 8 9"}},
      {"following a pair", "8 W", 2, 2, {"2: 8 / 8 8"}},
      {"a single card after a pair", "8", 2, 0, {}},
      {"three wilds after a single", "W W W", 1, 0, {}, 3, 1},
      {"a bomb type has no run search", "6 7 8 9 10", 12, 0, {}},
      {"a type outside the codes finds nothing", "6 7 8 9 10", 40, 0, {}},
      {"a negative type finds nothing", "6 7 8 9 10", -3, 0, {}},
  });
}

// Wild cards with no natural beside them are accepted only when they are all the cards left in the
// hand and the round state is 1; they then read as rank 10. The one exception is four wilds, which
// are a soft bomb whatever the state.
TEST(ClassifyPlay, WildCardsAloneOnlyAsTheLastCardsOfAFreshLead) {
  RunCases({
      {"lone wild as the last card after a finished trick", "W", 0, 1, {"1: 10 / 10"}, 1, 1},
      {"lone wild with more cards in the hand", "W", 0, 0, {}, 2, 1},
      {"lone wild while the trick goes on", "W", 0, 0, {}, 1, 0},
      {"lone wild with another round state", "W", 0, 0, {}, 1, 2},
      {"two wilds of one rank as the last cards", "W W", 0, 2, {"2: 10 10 / 10 10"}, 2, 1},
      {"two wilds of one rank with a card left", "W W", 0, 0, {}, 3, 1},
      {"three wilds as the last cards", "W W W", 0, 5, {"5: 10 10 10 / 10 10 10"}, 3, 1},
      {"three wilds while the trick goes on", "W W W", 0, 0, {}, 3, 0},
      {"four wilds whatever the round state", "W W W W", 0, 12, {"12: 3 3 3 3 / 3 3 3 3"}, 13, 0},
  });
}

// Ranks outside the usual ones, such as #16 or #200, are accepted alone, as a pair or as a kicker,
// with no stood-for rank. When wild cards would also have to be placed around such a card, the
// whole search fails, and a #0 natural is not treated as a wild card.
TEST(ClassifyPlay, CardsOutsideTheRanksArePlacedOnlyAloneOrInTheFirstStage) {
  RunCases({
      {"a joker rank alone is a single", "#16", 0, 1, {"1: - / #16"}},
      {"two of one joker rank are a pair", "#16 #16", 0, 2, {"2: - / #16 #16"}},
      {"a joker rank as the kicker of four cards", "5 5 5 #16", 0, 6, {"6: - / 5 5 5 #16"}},
      {"a rank past the histogram alone", "#200", 0, 1, {"1: - / #200"}},
      {"unplaceable card fails the search (was a triple of threes leaving it out)", "#16 W W W", 0, 0, {}},
      {"unplaceable card fails the search (was a wild pair from one wild)", "9 9 9 #16 W", 0, 0, {}},
      {"a rank-0 natural is no wild card (was a triple of fives)", "5 5 #0", 0, 0, {}},
      {"unplaceable card in a straight", "5 6 7 8 #17", 3, 0, {}},
  });
}

// "2 2 W W W" produces ten readings of type 7, from a triple of threes up to a triple of queens,
// and the call returns 0. The test checks that the count stays at 10 and looks at the first and
// last columns.
TEST(ClassifyPlay, TenthReadingRefusesThePlay) {
  const auto cards = Cards("2 2 W W W");
  EXPECT_EQ(ClassifyPlay(0, 5, cards, 13, 0), 0);
  ASSERT_EQ(rules::g_nReadingCount, 10);
  EXPECT_EQ(rules_test::DescribeReading(rules::g_anReadings[0], 5), "7: 3 3 3 / 3 3 3 2 2");
  EXPECT_EQ(rules_test::DescribeReading(rules::g_anReadings[9], 5), "7: Q Q Q / Q Q Q 2 2");
}

// A count of 0, a negative count, a count larger than the cards given, or a count of 22 is
// refused. A count of 2 over "5 5 5" classifies only the first two cards, which form a pair (type
// 2).
TEST(ClassifyPlay, RefusesACountOutsideTheCards) {
  const auto cards = Cards("5 5 5");
  EXPECT_EQ(ClassifyPlay(0, 0, cards, 13, 0), 0);
  // After a refused count of 0 the table holds no readings at all.
  EXPECT_EQ(rules::g_nReadingCount, 0);
  EXPECT_EQ(ClassifyPlay(0, -2, cards, 13, 0), 0);
  EXPECT_EQ(ClassifyPlay(0, 4, cards, 13, 0), 0);  // more than the cards given
  const auto many = Cards("3 3 4 4 5 5 6 6 7 7 8 8 9 9 10 10 J J Q Q K K");
  EXPECT_EQ(ClassifyPlay(0, 22, many, 22, 0), 0);  // no play has more than 21 card rows
  EXPECT_EQ(ClassifyPlay(0, 2, cards, 13, 0), 2);  // the first `count` cards only
}

// Following type 5 with "9 9 W W W W" needs four stood-for ranks, 8 8 8 9. The first reading keeps
// its first card row, 8, in rows[kFirstCardRow] and its fourth stood-for rank, 9, in the separate
// fourthWildRank field.
TEST(ClassifyPlay, KeepsAFourthWildRankBesideTheFirstCardRow) {
  const auto cards = Cards("9 9 W W W W");
  EXPECT_EQ(ClassifyPlay(5, 6, cards, 13, 0), 5);
  EXPECT_EQ(DescribeReadings(rules::g_readingTable, 6),
            (std::vector<std::string>{"5: 8 8 8 9 / 8 8 8 9 9 9", "5: 9 10 10 10 / 9 9 9 10 10 10"}));
  EXPECT_EQ(rules::g_anReadings[0].rows[shared::PlayReading::kFirstCardRow], 8);
  EXPECT_EQ(rules::g_anReadings[0].fourthWildRank, 9);
}

// The first call fills many rows of column 0, and the pair read next must leave no value of its
// own behind in them. Rows 4 and 5 are left out of this check.
TEST(ClassifyPlay, ClearsEachColumnBeforeFillingIt) {
  ClassifyPlay(0, 8, Cards("3 3 3 4 4 4 5 W"), 13, 0);
  ASSERT_EQ(rules::g_nReadingCount, 1);
  ClassifyPlay(0, 2, Cards("7 7"), 13, 0);
  const shared::PlayReading& reading = rules::g_anReadings[0];
  for (int row = 1; row < shared::PlayReading::kRows; ++row) {
    if (row == 4 || row == 5) continue;
    EXPECT_EQ(reading.rows[row], 0) << "row " << row;
  }
}
