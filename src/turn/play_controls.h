#pragma once
// The play controls Operation 0..5: play, hint, pass, the hand's order, the
// previous trick, lower all.
#include <cstdint>

namespace turn {

// A click on play-control button index [0-5]; others do nothing. Play, hint
// and pass act only while the own turn has not expired.
void Operation_Click(int16_t index);

}  // namespace turn
