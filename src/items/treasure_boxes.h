#pragma once
// The treasure boxes after a hand with item prizes (plug-in state 2): a row
// of five boxes for the player with a prize (one opens by a click, or at
// random after five seconds), or a row for each other winner (a random box
// opens for them after three seconds); the opened box flies to the centre,
// the prizes count up in the item label, the prize flies to each winner and
// only then does the settlement take the hand's result frames.
#include <cstdint>

namespace items {

// Whether relative seat [0-3] takes part: one of its two prize lines is not
// empty. The start of the phase and its countdown both ask this, so the
// countdown speaks to the player the boxes were laid out for.
bool SeatTakesPart(int seat);

// The score-info step's start of the phase, once GetScoreInfo answered 1.
void StartTreasureBoxes();
// The pump's countdown step, on every tick while g_bBoxSelecting.
void BoxCountdownStep();
// A click on box index [0-14].
void ImgProp_Click(int index);
// Opens the own box choice [0-4], or the other seats' picks with -1, then
// starts the count-up.
void OpenBoxes(int16_t choice);
// One flight of box element box: opening (to the centre) or the prize (from
// the centre to seat [0-3]).
void FlyBox(int box, bool opening, int seat);
// Moves box element index from (x0, y0) to (x1, y1) [px] in five steps 37 ms
// apart; false when the element went away under it.
bool MoveInSteps(int32_t x0, int32_t y0, int32_t x1, int32_t y1, int index);

// Takes the boxes down: elements 1 and up unloaded, element 0 hidden and
// disabled. Pictures still flying are only hidden and disabled; the flight
// ends on its own.
void ClearBoxes();

}  // namespace items
