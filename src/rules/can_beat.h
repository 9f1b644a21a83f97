#pragma once
// Whether one reading of the selected cards beats the play on the table.
#include <cstdint>
#include <span>

#include "shared/cards.h"

namespace rules {

// True when a play of `myType` [CombinationType], `myCount` cards with the
// card ranks `myRanks` in play order, beats the play to beat (`prevType`,
// `prevCount`, the relayed codes `prevCards`). Different types: only a bomb
// of a higher type beats (12 beats 1..11, 13 beats 1..12). Same type: the
// counts must agree and the first rank of the play must be strictly higher
// than the rank the first relayed card counts as (a wild card's stood-for
// rank, its own rank where none is given). Leading (`prevType` 0) yields true
// for a bomb only; the callers accept any reading then. No side effects.
bool CanBeat(std::span<const int16_t> myRanks, int16_t myCount, int16_t myType,
             std::span<const shared::CardCode> prevCards, int16_t prevCount, int16_t prevType);

}  // namespace rules
