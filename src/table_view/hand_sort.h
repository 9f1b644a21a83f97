#pragma once
// The own hand's row, and putting the hand in order. Both sorts exchange
// codes between slots whose pictures stay where they are, and redraw only the
// pictures whose card changed.
#include <cstdint>

#include "shared/cards.h"

namespace table_view {

// Left [px] of place i of a row of n own cards, each w wide [px], centred
// on the own anchor: anchorX - (n * 0.11 + 0.39) * 90 * g_fScaleX
// + i * 0.22 * w, kept as a single-precision position as every Left is. The
// hand, the own played cards and the rest of a hand after a play lie so.
double OwnRowLeft(int n, int i, double w);

// Sort keys of a card (the larger comes first): the low 16 bits (rank, then
// suit; the wild flag ignored) and the low 24 bits (every wild card first).
constexpr uint32_t CodeKey16(shared::CardCode c) { return c & 0xFFFFu; }
constexpr uint32_t CodeKey24(shared::CardCode c) { return c & 0xFFFFFFu; }

// Sorts the codes of slots start .. start + count - 1 of seat's record
// [seat 0-3] in descending order of the 16-bit key (keyMode 0) or the 24-bit
// key (any other keyMode). For the own seat it then draws every slot whose
// code changed, lays the hand on its base line, shows it and raises nothing
// (g_nRaisedCount 0). Slots past 26 raise a run-time error.
void SortHandAndRedraw(int16_t seat, int16_t count, int16_t keyMode, int16_t start = 0);
// Sorts own slots 0 .. count - 1 with the largest same-rank groups first;
// with wildMode non-zero wild cards go first and count in no group. A raised
// card stays raised wherever it ends.
void SortHandByGroupSize(int16_t count, int16_t wildMode);

// Brings imgLocation, Location, imgword1, imgword2 and Bank to the front, as
// after every change of the own hand.
void BringHandDecorationsToFront();
// Brings the pictures of the own hand to the front in slot order, then the
// decorations as above: after a bomb and after an own chosen play.
void BringOwnHandToFront();

}  // namespace table_view
