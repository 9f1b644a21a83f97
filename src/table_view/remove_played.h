#pragma once
// Taking the cards of a play made through the reading chooser out of the own
// hand, and drawing a short hand that sits far from its place together.

namespace table_view {

// Removes every own slot whose picture stands higher than g_nHandTop - 5
// (played: on the table). Then, with 1 to 9 cards left and no re-centre held,
// a hand whose middle card is more than 70 pixels from g_nHandCentreLeft is
// laid out again without gaps around it; the lock holds until five more
// cards have left.
void RemovePlayedFromHand();

}  // namespace table_view
