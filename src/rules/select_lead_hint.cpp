/*
 * Picks the lead suggestion by scanning backwards from the last card of the hand. A short all-wild
 * hand is raised whole; otherwise the run of equal ranks that ends the hand is raised, capped at
 * kMaxLeadGroup.
 */
#include "rules/select_lead_hint.h"

#include <algorithm>

namespace rules {

constexpr int kMaxLeadGroup = 8;

HandPick SelectLeadHint(std::span<const shared::CardCode> hand) {
  HandPick pick;
  const int count = static_cast<int>(std::min<size_t>(hand.size(), INT16_MAX));
  const bool allWild =
      std::all_of(hand.begin(), hand.end(), [](shared::CardCode c) { return shared::CardIsWild(c); });
  // An empty hand counts as all wild here and returns an empty pick.
  if (count < 4 && allWild) {
    for (int k = 0; k < count; ++k) pick.positions[pick.count++] = static_cast<int16_t>(k);
    return pick;
  }
  if (count == 0) return pick;
  const int lastRank = shared::CardRank(hand[count - 1]);
  // The group never reaches past the first card of the hand.
  int group = 1;
  // Example: a hand ending 9,5,5,5 gives group 3, with positions count-1, count-2 and count-3.
  while (group < kMaxLeadGroup && group < count && shared::CardRank(hand[count - 1 - group]) == lastRank)
    ++group;
  for (int k = 0; k < group; ++k) pick.positions[pick.count++] = static_cast<int16_t>(count - 1 - k);
  return pick;
}

}  // namespace rules
