#pragma once
// The hint search: the plays of the own hand that beat the play on the table.
#include <cstdint>
#include <span>

#include "rules/reading_tables.h"

namespace rules {

// Fills g_anHints with suggestions and g_nHintCount [0-21] with their number:
// plays of the same type and length at higher ranks in ascending order, then
// bombs with wild cards (type 12) in ascending rank, then natural bombs (13,
// never of twos); a soft bomb on the table gets higher soft bombs and every
// natural bomb, a natural bomb only higher natural bombs. Each suggestion is
// kept only when the cards SelectHintCards raises for it classify with
// `prevType` as the wanted type into a reading of the suggestion's type that
// CanBeat accepts, so the play button takes what the hint proposes.
// The play to beat: `prevType` [1-13] (any other type gives an empty list),
// `prevCount` [1-20] and the relayed codes `prevCards`. `hand` is the own hand
// in hand order; `lastPlayRoundState` as for ClassifyPlay. Leaves g_anReadings
// alone. The caller keeps g_bHintsBuilt and the cursor.
void BuildHintList(int16_t prevType, int16_t prevCount, std::span<const shared::CardCode> prevCards,
                   std::span<const shared::CardCode> hand, uint8_t lastPlayRoundState);

}  // namespace rules
