#pragma once
// Taking the cards of a play out of the own hand, and, after a play made
// through the reading chooser, drawing a short hand that sits far from its
// place together.

namespace table_view {

// Takes every own slot whose picture's Top is less than topLimit [px] out
// of the hand, closing the gap (code and picture move together); the rest
// keep their order. No picture moves. Each road passes the line by which it
// took the played cards, so a card it did not play stays.
void RemoveSlotsAbove(double topLimit);

// Removes every own slot whose picture stands higher than g_nHandTop - 5
// (played: on the table). Then, with 1 to 9 cards left and no re-centre held,
// a hand whose middle card is more than 70 pixels from g_nHandCentreLeft is
// laid out again without gaps around it; the lock holds until five more
// cards have left.
void RemovePlayedFromHand();

}  // namespace table_view
