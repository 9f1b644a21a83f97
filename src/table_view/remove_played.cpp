/*
 * Takes a finished own play out of the hand and, for a short hand left far from its centre, lays
 * the hand out again. RemovePlayedFromHand removes every slot whose picture stands above
 * g_nHandTop - 5, then releases a held re-centre once more than four cards have left since it was
 * set. It then re-centres when NeedsRecentre agrees. g_bHandRecentred and g_nRecentreCount carry
 * the lock between plays, and ResetTableForNewHand clears them.
 */
#include "table_view/remove_played.h"

#include <cmath>

#include "shared/table_state.h"
#include "shared/vb_number.h"
#include "table_view/card_pictures.h"
#include "table_window/main_form.h"

namespace table_view {

namespace {

using namespace shared;
using table_window::MainForm;

constexpr float kRecentreDistancePx = 70;
constexpr int kMaxRecentredCards = 9;
constexpr int kCardsThatReleaseLock = 4;  // a re-centre holds until more than this many have left

// Measures the Left of slot CInt(n / 2.0) against g_nHandCentreLeft. Worked case: if that slot's
// Left is 300 and the centre is 380, the distance is 80, which is over 70, so the hand is
// re-centred.
bool NeedsRecentre(const SeatHand& own) {
  const int n = own.cardCount;
  if (n < 1 || n > kMaxRecentredCards || g_bHandRecentred) return false;
  const int measured = CInt(n / 2.0);
  const float left = static_cast<float>(OwnSlotPicture(measured).Left());
  return std::fabs(left - static_cast<float>(g_nHandCentreLeft)) > kRecentreDistancePx;
}

// Slot n / 2 goes to the centre, and each neighbour sits 19.8 * g_fScaleX from the one before.
// Worked case: n 5 at sx 1 puts slot 2 at L, slots 3 and 4 at L + 19.8 and L + 39.6, and slots 1
// and 0 at L - 19.8 and L - 39.6.
void Recentre(const SeatHand& own) {
  const int n = own.cardCount;
  const float step = static_cast<float>(19.8 * g_fScaleX);
  const int c = n / 2;
  OwnSlotPicture(c).SetLeft(g_nHandCentreLeft);
  OwnSlotPicture(c).ZOrder(1);
  for (int k = c + 1; k < n; ++k) {
    OwnSlotPicture(k).SetLeft(static_cast<float>(OwnSlotPicture(k - 1).Left() + step));
    OwnSlotPicture(k).ZOrder(0);
  }
  for (int k = c - 1; k >= 0; --k) {
    OwnSlotPicture(k).SetLeft(static_cast<float>(OwnSlotPicture(k + 1).Left() - step));
    OwnSlotPicture(k).ZOrder(1);
  }
}

}  // namespace

// Precondition: the own card count is within 0 to 26.
void RemoveSlotsAbove(double topLimit) {
  SeatHand& own = g_atSeatHand[0];
  CheckIndex(own.cardCount, 0, kHandSlots, "own cards");
  int l = 0;
  // l does not advance after a removal, because slot l now holds the next card, which must be
  // tested too. Worked case: Tops 560, 540, 565 with a limit of 550 remove the second card, and
  // the count becomes 2.
  while (l < own.cardCount) {
    if (OwnSlotPicture(l).Top() < topLimit) {
      for (int k = l; k < own.cardCount - 1; ++k) own.cards[k] = own.cards[k + 1];
      --own.cardCount;
    } else {
      ++l;
    }
  }
}

void RemovePlayedFromHand() {
  SeatHand& own = g_atSeatHand[0];
  // Only the clearly raised cards went to the table: a hover-lifted one stays.
  RemoveSlotsAbove(g_nHandTop - 5);
  // Worked case: a re-centre at 8 cards with 3 left now gives 5, which is more than 4, so the lock
  // is released.
  if (g_bHandRecentred && g_nRecentreCount - own.cardCount > kCardsThatReleaseLock) g_bHandRecentred = false;
  if (!NeedsRecentre(own)) return;
  // The pictures are hidden while they move and shown again once all are placed.
  for (int k = 0; k < own.cardCount; ++k) OwnSlotPicture(k).SetVisible(false);
  g_bHandRecentred = true;
  g_nRecentreCount = own.cardCount;
  Recentre(own);
  for (int k = 0; k < own.cardCount; ++k) OwnSlotPicture(k).SetVisible(true);
  auto& f = *MainForm;
  f.imgLocation.ZOrder(0);
  f.imgword1.ZOrder(0);
  f.imgword2.ZOrder(0);
  f.Location.ZOrder(0);
  f.Bank.ZOrder(0);
}

}  // namespace table_view
