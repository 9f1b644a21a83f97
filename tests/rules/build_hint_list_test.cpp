/*
 * Tests BuildHintList, which fills the global hint table (g_hintTable, g_anHints, g_nHintCount)
 * with plays from the hand that beat a relayed play. It also tests SelectHintCards, which turns
 * one hint into hand positions. Hints list the play's own type first, then soft bombs, then
 * natural bombs, and the list stops at 21 entries. Types with no search empty the list,
 * inconsistent input leaves bombs only, and the reading table stays untouched. Each Build replaces
 * the previous list, so tests read the globals right after it.
 */
#include "rules/build_hint_list.h"

#include <gtest/gtest.h>

#include "card_notation.h"
#include "rules/classify_play.h"
#include "rules/select_hint_cards.h"

using rules::BuildHintList;
using rules_test::Cards;
using rules_test::DescribeHints;

namespace {

// One table row: the expected hints are DescribeHints strings, type then stood-for ranks then card
// ranks.
struct HintCase {
  const char* name;
  int prevType;
  const char* prev;  // the play to beat as relayed
  const char* hand;  // the own hand in hand order
  std::vector<std::string> want;
};

// Passes the play's size as its card count; the tests of inconsistent counts call BuildHintList
// directly.
void Build(int prevType, const std::vector<shared::CardCode>& prev,
           const std::vector<shared::CardCode>& hand) {
  BuildHintList(static_cast<int16_t>(prevType), static_cast<int16_t>(prev.size()), prev, hand, 0);
}

// Keeps only the first count entries, the positions the pick filled.
std::vector<int16_t> Positions(const rules::HandPick& pick) {
  return std::vector<int16_t>(pick.positions.begin(), pick.positions.begin() + pick.count);
}

}  // namespace

TEST(BuildHintList, ListsSameTypeThenSoftThenNaturalBombs) {
  const HintCase cases[] = {
      {"singles above a seven; the wild is never a single",
       1,
       "7",
       "3 5 8 8 9 K 2 W",
       {"1: - / 8", "1: - / 9", "1: - / K", "1: - / 2"}},
      {"pairs, one completed by the wild",
       2,
       "5 5",
       "6 6 7 9 9 W",
       {"2: - / 6 6", "2: 7 / 7 7", "2: - / 9 9"}},
      {"straights from the rank above the lowest",
       3,
       "3 4 5 6 7",
       "5 6 7 8 10 W",
       {"3: 4 / 4 5 6 7 8", "3: 9 / 5 6 7 8 9", "3: 9 / 6 7 8 9 10"}},
      {"triple with single, then a soft bomb",
       6,
       "3 3 3 4",
       "5 5 5 8 9 9 W",
       {"6: - / 5 5 5 8", "6: 9 / 9 9 9 5", "12: 5 / 5 5 5 5"}},
      {"two wilds pair at the lowest rank",
       7,
       "3 3 3 4 4",
       "6 6 6 W W",
       {"7: 3 3 / 6 6 6 3 3", "12: 6 / 6 6 6 6"}},
      {"a soft bomb gets higher soft bombs and every natural bomb",
       12,
       "5 5 5 W>5",
       "7 7 7 9 9 9 9 W",
       {"12: 7 / 7 7 7 7", "13: - / 9 9 9 9"}},
      {"a natural bomb: no natural bomb of twos, no soft bombs", 13, "5 5 5 5", "7 7 7 2 2 2 2 W", {}},
      {"four with a single, then the natural bomb",
       8,
       "5 5 5 5 3",
       "7 7 7 7 3 4 W",
       {"8: - / 7 7 7 7 3", "13: - / 7 7 7 7"}},
      {"four with two singles needs two natural ranks",
       9,
       "5 5 5 5 3 4",
       "7 7 7 7 3 3 W",
       {"13: - / 7 7 7 7"}},
      {"pair run with a wild, then soft bombs",
       4,
       "3 3 4 4 5 5",
       "6 6 7 8 8 W W",
       {"4: 7 / 6 6 7 7 8 8", "12: 6 6 / 6 6 6 6", "12: 8 8 / 8 8 8 8"}},
      {"nothing above a single two", 1, "2", "3 4 5 K A", {}},
      {"a hand shorter than the play still gets bombs", 4, "3 3 4 4 5 5", "6 6 6 W", {"12: 6 / 6 6 6 6"}},
      {"a hand of three cards gets nothing", 4, "3 3 4 4 5 5", "6 6 W", {}},
      {"a kicker of five wilds' worth is dropped (was 6 6 6 with 6 W as the pair)",
       7,
       "3 3 3 4 4",
       "6 6 6 6 W",
       {"13: - / 6 6 6 6"}},
      {"a kicker of the triple's rank makes a bomb, not a triple with a single: left out",
       6,
       "3 3 3 4",
       "5 5 5 5 8",
       {"13: - / 5 5 5 5"}},
      {"a triple with a wild pair of four wilds reads at every rank, more than the play takes: left out",
       7,
       "3 3 3 4 4",
       "6 W W W W",
       {"12: 6 6 6 / 6 6 6 6"}},
      {"a relayed wild at the low end counts as its stood-for rank (was refused by the play)",
       3,
       "W>3 4 5 6 7",
       "4 5 6 7 8",
       {"3: - / 4 5 6 7 8"}},
      {"a natural ten, not the wild of own rank ten, answers a single (was a lone wild)",
       1,
       "3",
       "W W 4 5 10 J",
       {"1: - / 4", "1: - / 5", "1: - / 10", "1: - / J"}},
  };
  // Each case replaces the list the case before it left.
  for (const HintCase& c : cases) {
    SCOPED_TRACE(c.name);
    const auto prev = Cards(c.prev);
    Build(c.prevType, prev, Cards(c.hand));
    // The play's card count is passed for rendering; DescribeHints itself switches to four cards
    // for bomb types.
    EXPECT_EQ(DescribeHints(rules::g_hintTable, static_cast<int>(prev.size())), c.want);
  }
}

TEST(BuildHintList, TheTwentySecondSuggestionEndsTheSearch) {
  const auto prev = Cards("3");
  Build(1, prev, Cards("3 4 5 6 7 8 9 10 J Q K A 2 W W W"));
  // Singles 4 through 2 fill indices 0 to 11, twelve hints; with three wilds every natural rank
  // from 3 to J becomes a soft bomb, nine more at 12 to 20, and the search stops there.
  ASSERT_EQ(rules::g_nHintCount, 21);
  EXPECT_EQ(rules_test::DescribeReading(rules::g_anHints[11], 1), "1: - / 2");
  EXPECT_EQ(rules_test::DescribeReading(rules::g_anHints[12], 4), "12: 3 3 3 / 3 3 3 3");
  EXPECT_EQ(rules_test::DescribeReading(rules::g_anHints[20], 4), "12: J J J / J J J J");
}

TEST(BuildHintList, ATypeWithoutSearchEmptiesTheList) {
  const auto hand = Cards("6 6 7 9 9 W");
  Build(2, Cards("5 5"), hand);
  ASSERT_EQ(rules::g_nHintCount, 3);
  Build(14, Cards("3 3 3 3"), hand);  // the old list is not offered again
  EXPECT_EQ(rules::g_nHintCount, 0);
  Build(2, Cards("5 5"), hand);
  // Type 0 likewise gets no hints.
  Build(0, {}, hand);
  EXPECT_EQ(rules::g_nHintCount, 0);
}

TEST(BuildHintList, InconsistentPlaysToBeatGetOnlyBombs) {
  const auto hand = Cards("5 5 5 6 6 7 8 9 10 W");
  const std::vector<std::string> bomb{"12: 5 / 5 5 5 5"};
  // Each of these inputs is inconsistent, yet the hand's 5 5 5 with its wild still yields the soft
  // bomb of fives.
  Build(6, Cards("3"), hand);  // a triple with single of one card
  EXPECT_EQ(DescribeHints(rules::g_hintTable, 1), bomb);
  Build(4, Cards("3 3 4 4 5"), hand);  // an odd pair run
  EXPECT_EQ(DescribeHints(rules::g_hintTable, 5), bomb);
  const auto prev = Cards("3 3");
  // A negative card count also gives bombs only.
  BuildHintList(2, -4, prev, hand, 0);
  EXPECT_EQ(DescribeHints(rules::g_hintTable, 2), bomb);
  BuildHintList(2, 30, prev, hand, 0);  // more cards than the play holds or any hand
  EXPECT_EQ(DescribeHints(rules::g_hintTable, 2), bomb);
}

TEST(BuildHintList, LeavesTheReadingTableAlone) {
  // ClassifyPlay leaves two readings; their rows are copied so that any write by BuildHintList
  // would show.
  rules::ClassifyPlay(0, 5, Cards("5 6 7 8 W"), 13, 0);
  ASSERT_EQ(rules::g_nReadingCount, 2);
  const auto before = rules::g_readingTable.anColumns;
  Build(2, Cards("5 5"), Cards("6 6 7 9 9 W"));
  EXPECT_EQ(rules::g_nReadingCount, 2);
  for (int r = 0; r < 2; ++r) EXPECT_EQ(rules::g_anReadings[r].rows, before[r].rows);
}

// Positions index the hand as given: naturals of the needed ranks are taken first, then wilds not
// yet used by that hint.
TEST(SelectHintCards, TakesNaturalCardsFirstThenFreeWilds) {
  const struct {
    const char* name;
    int prevType;
    const char* prev;
    const char* hand;
    std::vector<std::vector<int16_t>> want;  // per suggestion
  } cases[] = {
      {"the natural ten, not the wild of own rank ten (was the wild at position 0)",
       1,
       "3",
       "W W 4 5 10 J",
       {{2}, {3}, {4}, {5}}},
      {"wild-first hand: a wild completes the pair", 2, "5 5", "W 9 9 7 6 6", {{4, 5}, {3, 0}, {1, 2}}},
      {"a wild is never taken twice",
       4,
       "3 3 4 4 5 5",
       "W W 8 8 7 6 6",
       {{5, 6, 4, 0, 2, 3}, {5, 6, 0, 1}, {2, 3, 0, 1}}},
      {"a bomb raises four cards", 1, "2", "W 7 7 7", {{1, 2, 3, 0}}},
  };
  // In the third case the hand W W 8 8 7 6 6 answers 3 3 4 4 5 5 first with 6 6 7 7 8 8: sixes at
  // 5 and 6, the seven at 4, the wild at 0 for the missing seven, eights at 2 and 3.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto prev = Cards(c.prev);
    const auto hand = Cards(c.hand);
    Build(c.prevType, prev, hand);
    std::vector<std::vector<int16_t>> have;
    // Each hint is resolved against the same hand, so a wild used by one hint may appear in
    // another.
    for (int s = 0; s < rules::g_nHintCount; ++s)
      have.push_back(
          Positions(rules::SelectHintCards(rules::g_anHints[s], static_cast<int16_t>(prev.size()), hand)));
    EXPECT_EQ(have, c.want);
  }
}

TEST(SelectHintCards, NothingWhenTheHandCannotSupplyTheCards) {
  // A hand-made reading: rows[0] holds the type, and the test puts the pair's ranks in rows 4 and
  // 5.
  shared::PlayReading pair{};
  pair.rows[0] = shared::ComboPair;
  pair.rows[4] = pair.rows[5] = 9;
  // One nine and no wild: the pair cannot be made, so nothing is picked.
  EXPECT_EQ(rules::SelectHintCards(pair, 2, Cards("9 8 7")).count, 0);
  EXPECT_EQ(rules::SelectHintCards(pair, 2, Cards("9 W 7")).count, 2);
  // Card counts of 0 and 22 are refused whatever the hand.
  EXPECT_EQ(rules::SelectHintCards(pair, 0, Cards("9 9")).count, 0);
  EXPECT_EQ(rules::SelectHintCards(pair, 22, Cards("9 9")).count, 0);
}
