/*
 * Draws one relayed play. ShowPlay reads the count, type and seat from the frame and checks the
 * bounds before it changes anything. It then plays the sound and bomb effect, and stops if
 * g_nTableGeneration moved during the effect's wait. For the own seat it only marks the seat out
 * when the hand is empty. For another seat it moves the current trick to the previous one, records
 * the play to beat, moves the bubble and draws the cards. It then lowers the seat's count and
 * either marks the seat out or updates its fan and alarm.
 */
#include "table_view/show_play.h"

#include "shared/server_messages.h"
#include "shared/table_state.h"
#include "shared/vb_number.h"
#include "table_view/card_pictures.h"
#include "table_view/fans_and_alarms.h"
#include "table_view/play_sounds.h"
#include "table_window/main_form.h"

namespace table_view {

namespace {

using namespace shared;
using table_window::MainForm;
using ImageArray = platform::ControlArray<platform::Image>;

// The x anchor of a play before scaling, by seat [1-3] and card count: the
// larger the play, the further left it starts.
int PlayAnchorX(int seat, int n) {
  // Rows are seats 1 to 3; columns hold up to 5 cards, 6 to 9, and more. Worked case: seat 3 with
  // 7 cards gives 525, which is then scaled by sx.
  static constexpr int kAnchor[3][3] = {{165, 155, 100}, {380, 320, 275}, {625, 525, 325}};
  const int column = n <= 5 ? 0 : n <= 9 ? 1 : 2;
  return kAnchor[seat - 1][column];
}

void DrawPlayedCards(int seat, int n, const MessageFrame& frame) {
  SeatHand& hand = g_atSeatHand[seat];
  ImageArray& cards = MainForm->SeatCardImages(seat);
  const double sx = g_fScaleX, sy = g_fScaleY;
  // The seat's pictures are used in sequence: this play takes the ones after all its earlier
  // plays. k indexes the pictures and j indexes the cards in the frame.
  const int s = g_anPlayedSoFar[seat];
  for (int k = s; k < s + n; ++k) {
    const int j = k - s;
    const size_t at = wire::played::CardOffset(j);
    g_anLastPlayCards[j] = frame.U32LE(at);
    // Picture number = byte at + 1 plus 16 times BitToIndex of the low four bits of byte at.
    // Worked case: 5 and an index of 2 give 37.
    const int16_t picture = static_cast<int16_t>(frame[at + 1] + 16 * BitToIndex(frame[at] % 16));
    DrawCardImage(static_cast<int16_t>(seat), static_cast<int16_t>(k), picture);
    hand.anchorX = CInt(PlayAnchorX(seat, n) * sx);
    const int16_t p = hand.cards[k].imageIndex;
    platform::Image& card = cards[p];
    const double w = cards[0].Width();
    // For the top seat, Top is set before Left; at the reduced scale the cards sit 20 px lower.
    if (seat == 2) card.SetTop(sx < 1.0 ? hand.anchorY + 20 : hand.anchorY);
    // Worked case: n 3, sx 1 and w 80 give anchorX + 64.8 + j * 17.6.
    card.SetLeft((n * 0.11 + 0.39) * 90 * sx + hand.anchorX + j * 0.22 * w * sx);
    if (seat != 2) card.SetTop(hand.anchorY);
    card.SetWidth(80 * sx);
    card.SetHeight(108 * sy);
    card.SetVisible(true);
    card.ZOrder(0);
    card.SetStretch(true);
    // The current-trick table records the picture used for card j, which MoveToPreviousTrick
    // copies at the seat's next play.
    g_anTableCards.Entry(seat, j) = p;
  }
}

}  // namespace

void MoveToPreviousTrick(int seat) {
  // The previous trick's pictures are hidden before its count is overwritten. An entry that is not
  // valid leaves the previous table's old value in place.
  HideTrickPictures(g_anPrevTableCards, seat);
  g_anPrevTableCards.Count(seat) = g_anTableCards.Count(seat);
  HideTrickPictures(g_anTableCards, seat);
  for (int i = 0; i < g_anTableCards.Entries(seat); ++i) {
    const int16_t e = g_anTableCards.Entry(seat, i);
    if (PlayedCardTable::ValidEntry(e)) g_anPrevTableCards.Entry(seat, i) = e;
  }
}

void ShowPlay(const MessageFrame& frame) {
  auto& f = *MainForm;
  const int n = frame[wire::played::kCardCount];
  const int t = frame[wire::played::kComboType];
  const int seat = RelativeSeat(frame.SeatBit(), g_atSeatHand[0].seatBit);
  // These checks come before any change: between 1 and kMaxEntries cards, and an opponent may not
  // play past its 26 pictures.
  CheckIndex(n, 1, PlayedCardTable::kMaxEntries, "played cards");
  if (seat != 0) CheckIndex(g_anPlayedSoFar[seat] + n, 0, kHandSlots, "seat's played cards");
  for (int k = 1; k <= 3; ++k) f.Speak[k].SetVisible(false);

  // The generation is captured before the bomb wait, so a table torn down meanwhile is detected on
  // return.
  const uint32_t generation = g_nTableGeneration;
  PlayComboSoundAndBomb(seat, t, n);
  if (g_nTableGeneration != generation) return;  // the table went while the bomb waited
  if (seat == 0) {
    // The own cards are not drawn here. An own hand already at zero only marks seat 0 as out.
    if (g_atSeatHand[0].cardCount == 0) g_nOutSeat = 0;
    return;
  }
  MoveToPreviousTrick(seat);
  g_vLastPlayType = static_cast<int16_t>(t);
  g_nLastPlayCount = static_cast<int16_t>(n);
  // The last bubble is hidden only when it belongs to a different seat. After a reset
  // g_nBubbleSeat is 0.
  if (g_nBubbleSeat != seat) f.Speak[g_nBubbleSeat].SetVisible(false);
  g_nBubbleSeat = static_cast<int16_t>(seat);
  DrawPlayedCards(seat, n, frame);
  if (g_vLastPlayType == ComboHardBomb) ShowBombBubble(seat);

  g_anTableCards.Count(seat) = static_cast<int16_t>(n);
  SeatHand& hand = g_atSeatHand[seat];
  // Worked case: 17 cards with a play of 5 leave 12, and g_anPlayedSoFar goes from 0 to 5, so the
  // next play uses pictures from 5 on.
  hand.cardCount = static_cast<int16_t>(hand.cardCount - n);
  g_anPlayedSoFar[seat] = static_cast<int16_t>(g_anPlayedSoFar[seat] + n);
  // An emptied hand hides its fan and records the seat as out, with no alarm.
  if (hand.cardCount == 0) {
    f.shanImage[seat - 1].SetVisible(false);
    g_nOutSeat = static_cast<int16_t>(seat);
    return;
  }
  UpdateFanAndAlarm(seat);
}

}  // namespace table_view
