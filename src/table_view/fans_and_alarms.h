#pragma once
// An opponent's hand as a fan of card backs sized to the cards it holds, and
// the warning when it is down to two cards and to one: the seat's voice, the
// alarm lamp beside it and the warning sound.
#include <cstdint>

namespace table_view {

// The fan picture of seat [1-3] for count cards [1 or more]; 0 when none fits.
int16_t FanGifFor(int seat, int count, bool fullScale);
// The alarm lamp's GIF for seat [1-3] at the table colour, depth and scale.
int16_t AlarmGifFor(int seat, bool blueTable, int colorDepth, bool fullScale);

// After a play of seat [1-3] that leaves it cards: its fan, and at two and
// one card the warning.
void UpdateFanAndAlarm(int seat);

}  // namespace table_view
