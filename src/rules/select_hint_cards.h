#pragma once
// Which cards of the own hand the hint button raises for a suggestion.
#include <cstdint>
#include <span>

#include "rules/reading_tables.h"

namespace rules {

// The own hand holds at most this many cards for the hint to work on.
constexpr int kMaxHandCards = 32;

// Hand positions [0 - hand size) of the cards to raise for `suggestion` (a
// column of g_anHints): as many as the play to beat has (`prevCount`), or 4
// for a bomb. For each card row in play order, the first natural card of that
// rank not yet picked, else the first wild card not yet picked, in hand order;
// a card is never picked twice. `hand` is the own hand in hand order. Count 0
// when the hand cannot supply every card (or holds more than kMaxHandCards).
HandPick SelectHintCards(const shared::PlayReading& suggestion, int16_t prevCount,
                         std::span<const shared::CardCode> hand);

}  // namespace rules
