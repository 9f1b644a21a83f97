#pragma once
// Resetting the table between hands and when it is left.

namespace table_view {

// Clears the table display of the last hand and the per-hand flags.
void ResetTableForNewHand();
// Empties the four seat records for a new hand (account and seat bit stay).
void ResetSeatHands();
// The same under the name the ready paths use.
void ResetSeatHandsForReady();

}  // namespace table_view
