#pragma once
// The seats' cards face up at the settlement: the cards a seat still holds
// at full size in its area, the cards it played small just above it.
#include <cstdint>

namespace table_view {

// Sorts slots 0 .. count - 1 of the seat's record by rank, then suit,
// descending (only the codes move) and shows them in the pictures the slots
// name, centred on the seat's home x (seat 0: where the pictures stand).
// A position outside 0..3 or a count above 27 raises a run-time error
// before anything changes (the settlement's guard skips the step).
void ShowHandOfSeat(int16_t position, int16_t count);
// The same sort, shown in small pictures 0 .. count - 1 of the seat [count
// at most 13].
void ShowPlayedCardsSmall(int16_t position, int16_t count);

}  // namespace table_view
