#pragma once
// Which raised card goes to which position of a reading, and the play frame
// that follows from it; the own played cards laid out on the table.
#include <cstdint>
#include <span>
#include <vector>

#include "shared/cards.h"
#include "shared/message_frame.h"
#include "turn/own_hand.h"

namespace turn {

// The selection entry placed at each position of the reading, and whether
// it was taken in place of a rank that no card of the selection has.
struct Placement {
  std::vector<int> entries;
  std::vector<bool> substitutes;
};

// For each position i with rank ranks[i]: the first entry not yet placed
// whose own rank is ranks[i]; failing that, the first wild card not yet
// placed (each wild card is placed once). A reading that the selection
// cannot fill raises a run-time error.
Placement PlaceCards(std::span<const shared::CardCode> selection, std::span<const int16_t> ranks);

// The play frame of a placed reading. wildRanksLayout: the single reading's
// layout (ids, then the reading's three wild ranks when a wild card filled
// a missing rank); otherwise the chosen reading's (ids, then a record per
// wild card with the rank of its position).
shared::MessageFrame BuildPlacedPlay(const Selection& selection, const Placement& placement,
                                     const shared::PlayReading& reading, bool wildRanksLayout);

// Puts the card of position i [0 - positions) on the table in front of the
// own seat, at the played-card size, with its own face, in front of what
// lies there; records it as entry i of the own row of the current trick.
void LayOwnCardOnTable(const Selection& selection, const Placement& placement, int i);
// Every position in order, then the count of the own row.
void LayOwnPlayOnTable(const Selection& selection, const Placement& placement);

}  // namespace turn
