#pragma once
// The combination classifier: whether a set of raised cards forms a legal
// combination, with every reading of its wild cards.
#include <cstdint>
#include <span>

#include "rules/reading_tables.h"

namespace rules {

// Classifies the first `count` cards [1-21] of `cards` (natural cards first,
// wild cards after them, as the play composition collects them) and returns
// the lowest CombinationType they form [1-13], or 0 when they form none.
// Fills g_anReadings with every reading found, g_nReadingCount [0-10] with
// their number; 0 also when ten readings filled the table (see the limit).
// `wantedType` is the type of the play to beat [0-14], 0 when leading: a
// non-zero type restricts the search to that type (four cards are always
// classified in full). `ownHandCount` is the own hand's card count, the raised
// cards included; `lastPlayRoundState` is byte 13 of the last play relay
// (1 = the trick is over): together they decide whether wild cards alone may
// be played. A count outside 1..21 or beyond the cards given yields 0.
int16_t ClassifyPlay(int16_t wantedType, int16_t count, std::span<const shared::CardCode> cards,
                     int16_t ownHandCount, uint8_t lastPlayRoundState);

// The same into a table of the caller's, leaving g_anReadings alone.
int16_t ClassifyPlayInto(ReadingTable& table, int16_t wantedType, int16_t count,
                         std::span<const shared::CardCode> cards, int16_t ownHandCount,
                         uint8_t lastPlayRoundState);

}  // namespace rules
