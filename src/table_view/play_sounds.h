#pragma once
// What makes a relayed play heard and, for a natural bomb, seen: the
// combination's sound, the bomb effect with the seat's voice line and the
// doubled multiplier, and the bomb bubble beside an opponent.
#include <QString>
#include <cstdint>

namespace table_view {

// The seat's voice line [seat 0-3]: category "05" the bomb, "06" the low-card
// warning; the variant "01" or "02" is drawn after reseeding from the clock.
QString VoiceLinePath(int seat, const QString& category);

// The sound of a play of type t with n cards by seat, the bomb effect of a
// natural bomb (with the voice switch on) and, for a bomb or above, the own
// hand brought to the front. Waits 80 ms in the bomb effect.
void PlayComboSoundAndBomb(int seat, int t, int n);
// The bomb bubble beside an opponent [seat 1-3].
void ShowBombBubble(int seat);

}  // namespace table_view
