#pragma once
// The table colour switch: green or blue table, and what is on show at the
// moment of the switch recoloured with it.

namespace settings {

// Switches the table to blue (true) or green. fromRow: called by the
// settings row (its steps guarded one by one) rather than by Cancel.
void ApplyTableColour(bool blue, bool fromRow);

// The entry of the same word and tail in the other colour table, for the new
// colour; -1 for an index outside the counterpart tables.
int BidBubbleIn(int index, bool blue);
int BombBubbleIn(int index, bool blue);

}  // namespace settings
