#pragma once
// The player card (the settlement's Information window) that a hover over a
// seated player's head, name, gold or level opens beside the seat.
#include <QString>

namespace chat {

void HideInformation();

// The pointer over head seat [0-3] (also its name, gold and level labels):
// opens the card with that seat's record unless a card is open already or
// the seat is empty.
void Tou_MouseMove(int seat);

}  // namespace chat
