#include "rules/can_beat.h"

#include "rules/rank_counts.h"

namespace rules {

bool CanBeat(std::span<const int16_t> myRanks, int16_t myCount, int16_t myType,
             std::span<const shared::CardCode> prevCards, int16_t prevCount, int16_t prevType) {
  if (myType != prevType) return myType > prevType && myType >= shared::ComboSoftBomb;
  if (myCount != prevCount) return false;
  if (myRanks.empty() || prevCards.empty()) return false;
  // Only the first card counts: the lowest main group of a run, the group of
  // a triple, four or bomb; kickers never count.
  return myRanks[0] > EffectiveRank(prevCards[0]);
}

}  // namespace rules
