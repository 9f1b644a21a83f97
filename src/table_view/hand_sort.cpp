#include "table_view/hand_sort.h"

#include <array>

#include "shared/table_state.h"
#include "shared/vb_number.h"
#include "table_view/card_pictures.h"
#include "table_window/main_form.h"

namespace table_view {

namespace {

using namespace shared;
using table_window::MainForm;

// The codes of the slots before a sort: room for the most a seat can hold.
using SavedCodes = std::array<CardCode, kHandSlots>;

void CheckSlots(int start, int count) {
  CheckIndex(start, 0, kHandSlots, "hand sort start");
  CheckIndex(start + count, 0, kHandSlots, "hand sort end");
}

// Exchanges the codes of slots i < j whenever slot i's key is smaller; equal
// keys never exchange. onExchange runs after each exchange.
template <typename Less, typename OnExchange>
void ExchangeSort(SeatHand& hand, int start, int count, Less less, OnExchange onExchange) {
  for (int i = start; i < start + count - 1; ++i)
    for (int j = i + 1; j < start + count; ++j)
      if (less(hand.cards[i].code, hand.cards[j].code)) {
        std::swap(hand.cards[i].code, hand.cards[j].code);
        onExchange(i, j);
      }
}

void DrawIfChanged(int slot, CardCode before) {
  const CardSlot& s = g_atSeatHand[0].cards[slot];
  if (s.code != before) DrawCardImage(0, s.imageIndex, CardPictureIndex(s.code));
}

}  // namespace

double OwnRowLeft(int n, int i, double w) {
  return static_cast<float>(g_atSeatHand[0].anchorX - (n * 0.11 + 0.39) * 90 * g_fScaleX + i * 0.22 * w);
}

void BringHandDecorationsToFront() {
  auto& f = *MainForm;
  f.imgLocation.ZOrder(0);
  f.Location.ZOrder(0);
  f.imgword1.ZOrder(0);
  f.imgword2.ZOrder(0);
  f.Bank.ZOrder(0);
}

void BringOwnHandToFront() {
  const SeatHand& own = g_atSeatHand[0];
  for (int k = 0; k < own.cardCount && k < kHandSlots; ++k) OwnSlotPicture(k).ZOrder(0);
  BringHandDecorationsToFront();
}

void SortHandAndRedraw(int16_t seat, int16_t count, int16_t keyMode, int16_t start) {
  CheckIndex(seat, 0, kSeatCount - 1, "hand sort seat");
  if (count < 0) count = 0;
  CheckSlots(start, count);
  SeatHand& hand = g_atSeatHand[seat];
  SavedCodes before{};
  for (int i = start; i < start + count; ++i) {
    before[i] = hand.cards[i].code;
    if (seat == 0) OwnSlotPicture(i).SetVisible(false);
  }
  const auto key = keyMode == 0 ? CodeKey16 : CodeKey24;
  ExchangeSort(
      hand, start, count, [key](CardCode a, CardCode b) { return key(a) < key(b); }, [](int, int) {});
  if (seat != 0) return;
  for (int i = start; i < start + count; ++i) {
    DrawIfChanged(i, before[i]);
    platform::Image& picture = OwnSlotPicture(i);
    picture.SetTop(g_nHandTop);
    picture.ZOrder(0);
    picture.SetVisible(true);
  }
  g_nRaisedCount = 0;
  BringHandDecorationsToFront();
}

void SortHandByGroupSize(int16_t count, int16_t wildMode) {
  if (count < 0) count = 0;
  CheckSlots(0, count);
  SeatHand& hand = g_atSeatHand[0];
  SavedCodes before{};
  for (int i = 0; i < count; ++i) {
    OwnSlotPicture(i).SetVisible(false);
    before[i] = hand.cards[i].code;
  }
  // Counted once for the whole sort; one count per possible rank byte.
  std::array<int, 256> rankCount{};
  for (int i = 0; i < count; ++i)
    if (!(wildMode != 0 && CardIsWild(hand.cards[i].code))) ++rankCount[CardRank(hand.cards[i].code)];
  const auto groupSize = [&](CardCode c) {
    return wildMode != 0 && CardIsWild(c) ? 10 : rankCount[CardRank(c)];
  };
  const auto tieKey = wildMode != 0 ? CodeKey24 : CodeKey16;
  const auto less = [&](CardCode a, CardCode b) {
    const int sa = groupSize(a), sb = groupSize(b);
    return sa < sb || (sa == sb && tieKey(a) < tieKey(b));
  };
  // A raised card stays raised: the pictures exchange their Tops with the
  // codes; the Top taken from slot i passes through a whole-pixel variable.
  const auto swapTops = [](int i, int j) {
    platform::Image& a = OwnSlotPicture(i);
    platform::Image& b = OwnSlotPicture(j);
    if (a.Top() == b.Top()) return;
    const int16_t top = CInt(a.Top());
    a.SetTop(b.Top());
    b.SetTop(top);
  };
  ExchangeSort(hand, 0, count, less, swapTops);
  for (int i = 0; i < count; ++i) {
    DrawIfChanged(i, before[i]);
    OwnSlotPicture(i).ZOrder(0);
    OwnSlotPicture(i).SetVisible(true);
  }
  BringHandDecorationsToFront();
}

}  // namespace table_view
