#pragma once
// The countdown clock (Time_Img with its seconds label Number) that the bid
// and play messages move to the seat that acts next.

namespace dispatch {

// Moves Time_Img to the clock place of seat [0-3] and Number onto it.
void PlaceClockAt(int seat);
// Number onto Time_Img where it stands: 26 px in at full scale, 33 and 31
// at the reduced one.
void PlaceNumberOnClock();
// Number shows g_nCountdown in black; both shown, the label in front.
void ShowCountdown();

}  // namespace dispatch
