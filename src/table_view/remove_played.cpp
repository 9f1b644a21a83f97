#include "table_view/remove_played.h"

#include <cmath>

#include "shared/table_state.h"
#include "shared/vb_number.h"
#include "table_window/main_form.h"

namespace table_view {

namespace {

using namespace shared;
using table_window::MainForm;

constexpr float kRecentreDistancePx = 70;
constexpr int kMaxRecentredCards = 9;
constexpr int kCardsThatReleaseLock = 4;  // a re-centre holds until more than this many have left

platform::Image& Picture(const SeatHand& own, int slot) {
  return MainForm->cardImage0[own.cards[slot].imageIndex];
}

void RemoveRaised(SeatHand& own) {
  int l = 0;
  while (l < own.cardCount) {
    if (Picture(own, l).Top() < g_nHandTop - 5) {
      for (int k = l; k < own.cardCount - 1; ++k) own.cards[k] = own.cards[k + 1];
      --own.cardCount;
    } else {
      ++l;
    }
  }
}

bool NeedsRecentre(const SeatHand& own) {
  const int n = own.cardCount;
  if (n < 1 || n > kMaxRecentredCards || g_bHandRecentred) return false;
  const int measured = CInt(n / 2.0);
  const float left = static_cast<float>(Picture(own, measured).Left());
  return std::fabs(left - static_cast<float>(g_nHandCentreLeft)) > kRecentreDistancePx;
}

void Recentre(const SeatHand& own) {
  const int n = own.cardCount;
  const float step = static_cast<float>(19.8 * g_fScaleX);
  const int c = n / 2;
  Picture(own, c).SetLeft(g_nHandCentreLeft);
  Picture(own, c).ZOrder(1);
  for (int k = c + 1; k < n; ++k) {
    Picture(own, k).SetLeft(static_cast<float>(Picture(own, k - 1).Left() + step));
    Picture(own, k).ZOrder(0);
  }
  for (int k = c - 1; k >= 0; --k) {
    Picture(own, k).SetLeft(static_cast<float>(Picture(own, k + 1).Left() - step));
    Picture(own, k).ZOrder(1);
  }
}

}  // namespace

void RemovePlayedFromHand() {
  SeatHand& own = g_atSeatHand[0];
  CheckIndex(own.cardCount, 0, kHandSlots, "own cards");
  RemoveRaised(own);
  if (g_bHandRecentred && g_nRecentreCount - own.cardCount > kCardsThatReleaseLock) g_bHandRecentred = false;
  if (!NeedsRecentre(own)) return;
  for (int k = 0; k < own.cardCount; ++k) Picture(own, k).SetVisible(false);
  g_bHandRecentred = true;
  g_nRecentreCount = own.cardCount;
  Recentre(own);
  for (int k = 0; k < own.cardCount; ++k) Picture(own, k).SetVisible(true);
  auto& f = *MainForm;
  f.imgLocation.ZOrder(0);
  f.imgword1.ZOrder(0);
  f.imgword2.ZOrder(0);
  f.Location.ZOrder(0);
  f.Bank.ZOrder(0);
}

}  // namespace table_view
