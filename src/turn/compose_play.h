#pragma once
// Turning the raised own cards into a play: classified with every reading
// of their wild cards, then refused (the illegal-play notice), sent as the
// one reading they have, passed in hosted mode, or offered in the chooser.

namespace turn {

// Plays the raised cards (those above the base line, a hover-lifted card
// included). Callers check the turn gates; the frame is queued only while
// g_bTurnOpen holds.
void PlaySelectedCards();

}  // namespace turn
