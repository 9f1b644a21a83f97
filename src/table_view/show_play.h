#pragma once
// One relayed play on the table: its sound and bomb effect for every seat;
// for another seat also the trick bookkeeping, the play to beat, the cards
// face up in the seat's area, the bomb bubble, the seat's card count and its
// fan and low-card alarm.
#include "shared/message_frame.h"

namespace table_view {

// Shows the play of frame (message 6: byte 6 the seat bit, byte 17 the card
// count, 1 or more; byte 18 the combination type; bytes 20 + 4j the cards).
// A card count above 20, or more cards than the seat's pictures have left,
// raises a run-time error before anything changes. When the table is torn
// down during the bomb effect's wait, nothing more is drawn.
void ShowPlay(const shared::MessageFrame& frame);

// Seat [0-3]'s current play becomes its previous one: the pictures of both
// leave the table, and the current entries that name a picture are copied
// into the previous-trick table with the current count. The current table
// keeps its entries and count.
void MoveToPreviousTrick(int seat);

}  // namespace table_view
