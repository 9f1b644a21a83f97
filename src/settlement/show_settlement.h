#pragma once
// The settlement of a hand: the four result frames (message 9) arrive one a
// call; the call that brings the fourth runs the display on the table: the
// cards face up, the bonus bubbles and special-hand animations with their
// pauses, the score board and the per-hand list, the seats' results, the
// countdown to the next hand, the hand-end sound and the hand's record.
#include "shared/message_frame.h"

namespace settlement {

// Takes one result frame. While the display of a hand runs, the frame is
// kept and starts the next set once that display has ended; the pauses of
// the display process events, so the call may come from inside them.
void ShowSettlement(const shared::MessageFrame& frame);
// Starts the count of result frames again and drops kept ones: the deal of
// a hand and leaving the table call it, so two hands never make one set.
void ForgetSettlementFrames();

}  // namespace settlement
