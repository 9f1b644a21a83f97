/*
 * A card counts as selected when its picture sits above the base line g_nHandTop, so raising,
 * lowering and collecting all work on picture tops alone. When a turn ends, the clock and the play
 * buttons are also reset here.
 */
#include "turn/own_hand.h"

#include "shared/table_state.h"
#include "table_view/card_pictures.h"
#include "table_window/button_pictures.h"
#include "table_window/gif_loader.h"
#include "table_window/main_form.h"

namespace turn {

using namespace shared;
using table_window::MainForm;

Selection CollectRaised(double topLimit) {
  Selection s;
  const SeatHand& own = g_atSeatHand[0];
  CheckIndex(own.cardCount, 0, kHandSlots, "own cards");
  // Two passes put flag-0 cards before flag-1 wild cards. The flag is bits 16 to 19 of the code,
  // so a card with flag 2 or more matches neither pass and is skipped.
  for (int pass = 0; pass < 2; ++pass) {
    for (int k = 0; k < own.cardCount; ++k) {
      const CardCode c = own.cards[k].code;
      const int flag = static_cast<int>((c >> 16) & 0xF);
      if (flag != pass || !(table_view::OwnSlotPicture(k).Top() < topLimit)) continue;
      s.codes.push_back(c);
      s.images.push_back(own.cards[k].imageIndex);
      if (pass == 1) ++s.wildCount;
    }
  }
  return s;
}

void RaiseSlot(int slot) {
  platform::Image& p = table_view::OwnSlotPicture(slot);
  // Example: a picture 100 px high on a base line at 400 gets Top 380.
  p.SetTop(g_nHandTop - p.Height() / 5);
}

void LowerHand() {
  for (int k = 0; k < g_atSeatHand[0].cardCount; ++k) {
    platform::Image& p = table_view::OwnSlotPicture(k);
    if (p.Top() < g_nHandTop) p.SetTop(g_nHandTop);
  }
}

std::vector<CardCode> OwnHandCodes() {
  const SeatHand& own = g_atSeatHand[0];
  CheckIndex(own.cardCount, 0, kHandSlots, "own cards");
  std::vector<CardCode> out;
  for (int k = 0; k < own.cardCount; ++k) out.push_back(own.cards[k].code);
  return out;
}

void StopTurnClock(bool resetCountdown) {
  if (resetCountdown) g_nCountdown = g_nCountdownReset;
  g_bCanPlay = false;
  g_vTurnClockOn = false;
  MainForm->Number.SetVisible(false);
  MainForm->Time_Img.SetVisible(false);
}

void HideTurnButtons(bool reloadPictures) {
  for (int i = 0; i <= 2; ++i) {
    platform::Image& b = MainForm->Operation[i];
    b.SetVisible(false);
    if (reloadPictures)
      table_window::LoadGifResourceInto(table_window::OperationNormalGif(i), QStringLiteral("GIF"), b);
    b.SetEnabled(false);
  }
}

}  // namespace turn
