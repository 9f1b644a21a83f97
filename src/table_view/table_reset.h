#pragma once
// Resetting the table between hands and when it is left. The two procedures
// touch disjoint state, so either order gives the same result; the callers
// own g_bTableReset.

namespace table_view {

// Hides every picture, bubble, button, alarm and effect of the last hand,
// gives the controls a hand moves their start geometry for the display
// scale, writes the seat anchors and the hand's base line, and puts the
// per-hand variables of the table and the turn back to their start values.
void ResetTableForNewHand();
// Empties the four seat records (no picture, no cards; codes, account and
// seat bit stay) and ends the hand in progress.
void ResetSeatHands();
// The same under the name the ready paths use.
void ResetSeatHandsForReady();

}  // namespace table_view
