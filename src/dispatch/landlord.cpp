/*
 * Handles the landlord message. It clears the bid state and marks the named seat as landlord. Once
 * per hand, guarded by g_bLandlordTaken, it either adds the bottom cards from the frame to the own
 * hand or grows an opponent's card count and swaps that seat's fan picture. Every landlord frame
 * that names a seat then places the landlord badge animation beside that seat.
 */
#include <array>

#include "dispatch/branches.h"
#include "shared/messages.h"
#include "shared/table_state.h"
#include "table_view/card_pictures.h"
#include "table_view/hand_sort.h"
#include "table_window/gif_loader.h"
#include "table_window/main_form.h"
#include "table_window/picture_tables.h"

namespace dispatch {

using namespace shared;
using table_window::MainForm;
using table_window::ScaledGif;

namespace {

constexpr int kBottomCards = static_cast<int>(wire::landlord::kBottomCardCount);
// The fifteen-card fans of the left, top and right seats.
constexpr std::array<ScaledGif, 3> kFifteenCardFan{{{583, 584}, {585, 586}, {587, 588}}};
constexpr int16_t kMaleLandlordGif = 196, kFemaleLandlordGif = 197;
constexpr int16_t kCodeOrderSort = 1;

bool FullScale() { return g_fScaleX >= 1.0f; }

// Only the opponent's count changes, since its cards stay unknown; r runs 1 to 3 and r - 1 picks
// the fan, reloaded at the table's scale.
void GiveOpponentTheBottom(int r) {
  auto& f = *MainForm;
  SeatHand& hand = g_atSeatHand[r];
  CheckIndex(hand.cardCount + kBottomCards, 0, kHandSlots, "landlord's cards");
  hand.cardCount = static_cast<int16_t>(hand.cardCount + kBottomCards);
  platform::Image& fan = f.shanImage[r - 1];
  fan.SetVisible(false);
  table_window::LoadGifResourceInto(kFifteenCardFan[r - 1].For(FullScale()), QStringLiteral("GIF"), fan);
  fan.SetVisible(true);
}

void TakeTheBottom(const MessageFrame& frame) {
  auto& f = *MainForm;
  SeatHand& hand = g_atSeatHand[0];
  const int n = hand.cardCount;
  CheckIndex(n + kBottomCards, 0, kHandSlots, "own cards with the bottom");
  // The left edge comes from the picture of the first card, or picture 0 when the hand is empty or
  // the index is negative, so the new cards line up with the existing fan.
  const int first = hand.cards[0].imageIndex >= 0 && n > 0 ? hand.cards[0].imageIndex : 0;
  const double left = f.cardImage0[first].Left();
  const double width = f.cardImage0[0].Width();
  for (int k = 0; k < kBottomCards; ++k) {
    const int slot = n + k;
    const CardCode code = frame.U32LE(wire::landlord::CardOffset(k));
    hand.cards[slot] = {code, static_cast<int16_t>(slot)};
    table_view::DrawCardImage(0, static_cast<int16_t>(slot), CardPictureIndex(code));
    platform::Image& card = f.cardImage0[slot];
    // Cards overlap at 22% of a card width: with width 100, slot 17 sits 374 right of the first
    // card, and each bottom card is raised by a fifth of its height.
    card.SetLeft(left + slot * 0.22 * width);
    card.SetTop(g_nHandTop - card.Height() / 5);
    card.SetVisible(true);
    card.ZOrder(0);
  }
  hand.cardCount = static_cast<int16_t>(n + kBottomCards);
  // Sorting by code re-lays the whole hand, so the bottom cards land among the others.
  table_view::SortHandAndRedraw(0, hand.cardCount, kCodeOrderSort, 0);
}

void MarkLandlord(int r) {
  auto& f = *MainForm;
  const double sx = g_fScaleX, sy = g_fScaleY;
  static constexpr double kTop[4] = {527, 180, 100, 180};
  static constexpr double kLeft[4] = {130, 150, 360, 810};
  // The own seat sits lower at full scale (527) than at reduced scale (490); positions are then
  // scaled, e.g. seat 2 at scale 0.8 gets left 288.
  const double top = r == 0 && !FullScale() ? 490 : kTop[r];
  f.UcDiZhu.SetTop(top * sy);
  f.UcDiZhu.SetLeft(kLeft[r] * sx);
  f.UcDiZhu.SetVisible(false);
  const QByteArray gif =
      table_window::ReadGifResource(g_atUserInfo[r].sex != 0 ? kMaleLandlordGif : kFemaleLandlordGif);
  f.UcDiZhu.SetVisible(true);
  f.UcDiZhu.ZOrder(0);
  f.UcDiZhu.Setloops(0);
  f.UcDiZhu.LoadAnimatedGIF_Array(gif);
}

}  // namespace

// Message 5: the landlord, who takes the two bottom cards once per hand.
void OnLandlord(MessageFrame& frame) {
  auto& f = *MainForm;
  g_bMyBid = false;
  f.imgDipai[0].SetVisible(false);
  f.imgDipai[1].SetVisible(false);
  // A frame without a seat bit only hides the bottom-card pictures.
  if (frame.SeatBit() == 0) return;
  const int r = RelativeSeat(frame.SeatBit(), g_atSeatHand[0].seatBit);
  g_atSeatHand[r].landlord = true;
  if (!g_bLandlordTaken) {
    if (r == 0)
      TakeTheBottom(frame);
    else
      GiveOpponentTheBottom(r);
    // Set after either branch, so a repeated landlord frame in the same hand cannot add the bottom
    // twice.
    g_bLandlordTaken = true;
  }
  MarkLandlord(r);
}

}  // namespace dispatch
