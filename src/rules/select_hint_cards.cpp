#include "rules/select_hint_cards.h"

#include <array>

namespace rules {
namespace {

int FirstFree(std::span<const shared::CardCode> hand, const std::array<bool, kMaxHandCards>& picked,
              bool wild, int rank) {
  for (size_t j = 0; j < hand.size(); ++j) {
    if (picked[j] || shared::CardIsWild(hand[j]) != wild) continue;
    if (wild || shared::CardRank(hand[j]) == rank) return static_cast<int>(j);
  }
  return -1;
}

}  // namespace

HandPick SelectHintCards(const shared::PlayReading& suggestion, int16_t prevCount,
                         std::span<const shared::CardCode> hand) {
  HandPick pick;
  const int count = suggestion.ComboType() >= shared::ComboSoftBomb ? 4 : prevCount;
  if (count < 1 || count > shared::PlayReading::kCardRows || hand.size() > kMaxHandCards) return pick;
  std::array<bool, kMaxHandCards> picked{};
  for (int i = 0; i < count; ++i) {
    const int rank = suggestion.rows[shared::PlayReading::kFirstCardRow + i];
    // A natural card of the rank first: a wild card taken for its own rank
    // would leave the natural card behind and may be refused when alone.
    int position = FirstFree(hand, picked, false, rank);
    if (position < 0) position = FirstFree(hand, picked, true, rank);
    if (position < 0) return HandPick{};
    picked[position] = true;
    pick.positions[pick.count++] = static_cast<int16_t>(position);
  }
  return pick;
}

}  // namespace rules
