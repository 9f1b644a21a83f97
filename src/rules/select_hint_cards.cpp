#include "rules/select_hint_cards.h"

#include <array>

namespace rules {
HandPick SelectHintCards(const shared::PlayReading& suggestion, int16_t prevCount,
                         std::span<const shared::CardCode> hand) {
  HandPick pick;
  const int count = suggestion.ComboType() >= shared::ComboSoftBomb ? 4 : prevCount;
  if (count < 1 || count > shared::PlayReading::kCardRows || hand.size() > kMaxHandCards) return pick;
  const int handSize = static_cast<int>(hand.size());
  // Cards of one rank, and the wild cards, are taken in hand order, so a scan
  // resumes where the last one of its kind stopped.
  std::array<uint8_t, 256> nextNatural{};
  int nextWild = 0;
  for (int i = 0; i < count; ++i) {
    const int rank = suggestion.rows[shared::PlayReading::kFirstCardRow + i];
    // Natural first: a wild card spent on its own rank is missing later where the hand lacks a rank.
    int position = rank >= 0 && rank < 256 ? nextNatural[rank] : handSize;  // card ranks are 8 bits
    while (position < handSize &&
           (shared::CardIsWild(hand[position]) || shared::CardRank(hand[position]) != rank))
      ++position;
    if (position < handSize) {
      nextNatural[rank] = static_cast<uint8_t>(position + 1);
    } else {
      // The next free wild card in hand order, which only the wild-first orders keep in the first slots.
      while (nextWild < handSize && !shared::CardIsWild(hand[nextWild])) ++nextWild;
      if (nextWild >= handSize) return HandPick{};
      position = nextWild++;
    }
    pick.positions[pick.count++] = static_cast<int16_t>(position);
  }
  return pick;
}

}  // namespace rules
