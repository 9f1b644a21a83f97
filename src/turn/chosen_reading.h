#pragma once
// Playing the reading picked in the chooser: checked against the play to
// beat once more, sent with a record per wild card, and put on the table
// with a frame over each wild card, its sound and, for a bomb, the own bomb
// effect.
#include <cstdint>

namespace turn {

// Plays reading index [0-8] of g_anReadings with the cards raised now, or
// shows the illegal-play notice when it may not be played. Nothing happens
// once the own turn has expired.
void PlayChosenReading(int16_t index);

}  // namespace turn
