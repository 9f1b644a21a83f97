#pragma once
// The deal on the table: the hand-start notice to the lobby, the deal
// sound, five stages of a card back flying from the deck to the four seats
// while the fans grow, the own cards face up three at a time, and at the end
// the own hand sorted on its base line.
#include <cstdint>

#include "shared/message_frame.h"

namespace table_view {

// Shows the deal of frame (message 1: byte 8 the own card count, bytes
// 16 + 4i the cards). Stops at the next stage boundary once the player has
// left (g_bLeaving) or the table was torn down (g_nTableGeneration), with
// the fans hidden. More own cards than a seat holds raise a run-time error
// before any is stored.
void ShowDealtHand(const shared::MessageFrame& frame);
// One stage: 0 the first, 2 the three middle ones, 1 the last.
void AnimateDeal(int16_t stage);
// The flying card's tick: one step of 75 pixels in the flight's direction.
void trmMovePai_Timer();

}  // namespace table_view
