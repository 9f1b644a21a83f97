/*
 * Checks which hand positions SelectLeadHint raises for a lead, in the order it returns them.
 * Usually the result is the run of cards sharing the last card's rank, counted back from the end
 * of the hand and capped at eight. A hand of only two or three wild cards is raised whole in
 * ascending order, and an empty hand raises nothing.
 */
#include "rules/select_lead_hint.h"

#include <gtest/gtest.h>

#include "card_notation.h"

using rules_test::Cards;

namespace {

// Copies only the first count entries, because positions past count are not part of the pick.
std::vector<int16_t> Positions(const rules::HandPick& pick) {
  return std::vector<int16_t>(pick.positions.begin(), pick.positions.begin() + pick.count);
}

}  // namespace

TEST(SelectLeadHint, RaisesTheGroupAtTheEndOfTheHand) {
  const struct {
    const char* name;
    const char* hand;  // in hand order
    std::vector<int16_t> want;
  } cases[] = {
      {"the three fives at the end", "W 2 K 9 9 5 5 5", {7, 6, 5}},
      {"a single three at the end, though pairs and triples are held", "A A A K K 3", {5}},
      {"two wilds alone are raised whole", "W W", {0, 1}},
      {"three wilds alone are raised whole", "W W W", {0, 1, 2}},
      {"wilds with a natural card: the last group only", "W W 5", {2}},
      {"four wilds are no short hand: the group of their own rank", "W W W W", {3, 2, 1, 0}},
      {"a wild at the end counts with its own rank", "9 8 10 W", {3, 2}},
      {"never more than eight cards", "5 10 10 10 10 W W W W W", {9, 8, 7, 6, 5, 4, 3, 2}},
      {"the group stops at the first card (was past the hand for rank 0)", "#0 #0", {1, 0}},
      {"an empty hand raises nothing", "", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Positions(rules::SelectLeadHint(Cards(c.hand))), c.want);
  }
}

// Two presses on the same hand must give the same pick, so the choice carries nothing over from
// one call to the next.
TEST(SelectLeadHint, RaisesTheSameCardsOnEveryPress) {
  const auto hand = Cards("K 9 9 4 4");
  EXPECT_EQ(Positions(rules::SelectLeadHint(hand)), Positions(rules::SelectLeadHint(hand)));
}
