#pragma once
// Rank histograms of a set of cards, shared by the classifier and the hint.
#include <span>

#include "shared/cards.h"

namespace rules {

// Natural cards whose rank no rule places (outside 3..15, jokers and bad
// codes alike) are all counted here, so they are never lost and never index
// past the histogram.
constexpr int kStraySlot = 16;

// Histogram of the cards as played or held: wild cards in slot 0, natural
// cards of rank 3..15 in their slot, every other natural card in kStraySlot.
shared::RankCounts CountCards(std::span<const shared::CardCode> cards);

// True when the histogram holds a natural card that no rule can place.
inline bool HasStrayCards(const shared::RankCounts& counts) { return counts[kStraySlot] > 0; }

// The rank a card of a relayed play counts as: a wild card's stood-for rank,
// or its own rank where that field is 0; a natural card's own rank.
inline int EffectiveRank(shared::CardCode card) {
  if (shared::CardIsWild(card) && shared::CardStandsForRank(card) != 0)
    return shared::CardStandsForRank(card);
  return shared::CardRank(card);
}

inline bool IsPlaceableRank(int rank) { return rank >= shared::kLowestRank && rank <= shared::kHighestRank; }

}  // namespace rules
