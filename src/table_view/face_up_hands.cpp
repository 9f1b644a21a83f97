/*
 * Shows a seat's cards face up after sorting its slots by rank, then suit, both descending. Only
 * card codes move between slots, so each slot keeps its picture and is redrawn with its new code.
 * Other seats get a row centred on their home x, overlapping by 0.22 of a card; played cards go to
 * small pictures 0.. count - 1 in a row overlapping by 0.25, just above the seat's base line. Both
 * end by raising the seat decorations above the cards.
 */
#include "table_view/face_up_hands.h"

#include "shared/table_state.h"
#include "shared/vb_number.h"
#include "table_view/card_pictures.h"
#include "table_window/main_form.h"

namespace table_view {

namespace {

using namespace shared;
using table_window::MainForm;
using ImageArray = platform::ControlArray<platform::Image>;

constexpr int kSmallPictures = 13;

// Descending rank, then within a rank spades, hearts, clubs, diamonds.
void SortByRankAndSuit(SeatHand& hand, int count) {
  // Two exchange passes: the first orders by rank alone; the second swaps equal ranks whose suit
  // bit is lower, which leaves the ranks in order.
  if (count <= 1) return;
  auto& c = hand.cards;
  for (int i = 0; i < count - 1; ++i)
    for (int j = i + 1; j < count; ++j)
      if (CardRank(c[i].code) < CardRank(c[j].code)) std::swap(c[i].code, c[j].code);
  for (int i = 0; i < count - 1; ++i)
    for (int j = i + 1; j < count; ++j)
      if (CardRank(c[i].code) == CardRank(c[j].code) && CardSuitBit(c[i].code) < CardSuitBit(c[j].code))
        std::swap(c[i].code, c[j].code);
}

// Left of card k in a row of count cards of width w, overlapping by step,
// centred on homeX.
double RowLeft(int homeX, int count, int k, double w, double step) {
  // With 3 cards, step 0.22 and width 100, the row is (2 * 0.22 + 1) * 100 = 144 wide, half 72, so
  // the lefts are homeX - 72, homeX - 50 and homeX - 28, and the last card ends at homeX + 72.
  const int half = CInt(((count - 1) * step + 1) * w) / 2;
  return static_cast<float>(homeX - half + k * step * w);
}

void BringSeatDecorationsToFront() {
  auto& f = *MainForm;
  f.imgLocation.ZOrder(0);
  f.Location.ZOrder(0);
  f.imgword1.ZOrder(0);
  f.imgword2.ZOrder(0);
}

}  // namespace

void ShowHandOfSeat(int16_t position, int16_t count) {
  CheckIndex(position, 0, kSeatCount - 1, "face-up seat");
  CheckIndex(count, 0, kHandSlots, "face-up cards");
  SeatHand& hand = g_atSeatHand[position];
  ImageArray& cards = MainForm->SeatCardImages(position);
  // The own pictures are hidden under their current slots before the sort, then shown again with
  // their new faces where they already stand.
  if (position == 0)
    for (int k = 0; k < count; ++k) cards[hand.cards[k].imageIndex].SetVisible(false);
  SortByRankAndSuit(hand, count);
  for (int k = 0; k < count; ++k) {
    const CardSlot& slot = hand.cards[k];
    DrawCardImage(position, slot.imageIndex, CardPictureIndex(slot.code));
    platform::Image& e = cards[slot.imageIndex];
    // Only other seats are moved: to their anchor line and into the centred row.
    if (position != 0) {
      e.SetVisible(false);
      e.SetTop(hand.anchorY);
      e.SetLeft(RowLeft(g_anSeatHomeX[position], count, k, cards[0].Width(), 0.22));
    }
    e.ZOrder(0);
    e.SetVisible(true);
  }
  BringSeatDecorationsToFront();
}

void ShowPlayedCardsSmall(int16_t position, int16_t count) {
  CheckIndex(position, 0, kSeatCount - 1, "played-card seat");
  CheckIndex(count, 0, kSmallPictures, "played cards");
  SeatHand& hand = g_atSeatHand[position];
  ImageArray& cards = MainForm->SeatSmallCardImages(position);
  SortByRankAndSuit(hand, count);
  // The width always comes from the own small array, the height from the seat's.
  const double w = MainForm->SmallcardImage0[0].Width();
  const double h = cards[0].Height();
  // The small row stands h + 10 scaled pixels above the seat's line; the own seat measures from
  // g_nHandTop.
  const int lineTop = position == 0 ? g_nHandTop : hand.anchorY;
  for (int k = 0; k < count; ++k) {
    // Small pictures are used in order 0.. count - 1, not by the slots' imageIndex.
    DrawSmallCardImage(position, static_cast<int16_t>(k), CardPictureIndex(hand.cards[k].code));
    platform::Image& e = cards[k];
    if (position != 0) e.SetVisible(false);
    e.SetTop(static_cast<float>(lineTop - h - 10 * g_fScaleY));
    e.SetLeft(RowLeft(g_anSeatHomeX[position], count, k, w, 0.25));
    e.ZOrder(0);
    e.SetVisible(true);
  }
  BringSeatDecorationsToFront();
}

}  // namespace table_view
