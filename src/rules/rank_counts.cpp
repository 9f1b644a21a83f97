/*
 * Counts a card list into a rank histogram in one pass.
 */
#include "rules/rank_counts.h"

namespace rules {

shared::RankCounts CountCards(std::span<const shared::CardCode> cards) {
  shared::RankCounts counts{};
  for (const shared::CardCode card : cards) {
    if (shared::CardIsWild(card)) {
      ++counts[0];
    } else {
      const int rank = shared::CardRank(card);
      // Ranks outside 3..15 fold into kStraySlot, so no card indexes past the histogram.
      ++counts[IsPlaceableRank(rank) ? rank : kStraySlot];
    }
  }
  return counts;
}

}  // namespace rules
