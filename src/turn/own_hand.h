#pragma once
// The own hand as the turn sees it: a card's place on its row is its
// selection. Shared by the play, the chooser, the play controls and the mouse.
#include <cstdint>
#include <vector>

#include "platform/controls.h"
#include "shared/cards.h"

namespace turn {

// Raised own cards: natural cards first, then wild cards, each in slot order.
struct Selection {
  std::vector<shared::CardCode> codes;
  std::vector<int16_t> images;  // element of cardImage0 of each card
  int wildCount = 0;            // the last wildCount entries are the wild cards
  int Size() const { return static_cast<int>(codes.size()); }
};
// Every own slot whose picture's Top is below topLimit [px]; cards whose
// wild flag is neither 0 nor 1 are never taken.
Selection CollectRaised(double topLimit);

// Raises own slot [0 - cardCount) a fifth of its height above the base line.
void RaiseSlot(int slot);
// Puts every own card above the base line (raised or hover-lifted) back on it.
void LowerHand();

// The codes of the own hand in slot order.
std::vector<shared::CardCode> OwnHandCodes();

// Stops the turn clock and hides its countdown; the play is over for this
// turn (g_bCanPlay False). resetCountdown also sets the countdown back.
void StopTurnClock(bool resetCountdown);
// Hides and disables the play, hint and pass buttons; reloadPictures gives
// them their normal pictures again.
void HideTurnButtons(bool reloadPictures);

}  // namespace turn
