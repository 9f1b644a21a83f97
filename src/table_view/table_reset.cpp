/*
 * Puts the table back to its start state. ResetTableForNewHand resets effects, anchors, cards and
 * fans, buttons, played cards, deck and multiplier in turn, then the per-hand globals. Every
 * position is a design-pixel value times g_fScaleX or g_fScaleY. ResetSeatHands clears the seat
 * records separately, and g_tableViewHooks supplies optional callbacks that run only when they are
 * set.
 */
#include "table_view/table_reset.h"

#include "shared/table_state.h"
#include "shared/vb_number.h"
#include "table_view/table_view_hooks.h"
#include "table_window/main_form.h"

namespace table_view {

TableViewHooks g_tableViewHooks;

namespace {

using namespace shared;
using table_window::ClearAnimation;
using table_window::MainFormWindow;

struct Point {
  double x, y;
};
// Each seat's card area before scaling: the own hand's centre and played
// cards, then the left, top and right seats' played cards.
constexpr Point kSeatAnchor[kSeatCount] = {{500, 400}, {220, 320}, {560, 240}, {800, 320}};
// Both g_nHandTop and g_nHoverTop start from this value. At sy 1 they are 565, and
// RemovePlayedFromHand treats Tops under 560 as played.
constexpr double kHandTopPx = 565;
// Indexed by seat minus one, like Waring and shanImage.
constexpr Point kWaringAt[3] = {{130, 240}, {380, 110}, {820, 240}};
constexpr Point kFanAt[3] = {{5, 240}, {432, 85}, {885, 240}};

void ResetEffects(MainFormWindow& f, double sx, double sy) {
  f.bombPlayer.SetVisible(false);
  f.bombPlayer.Move(400 * sx, 280 * sy, 225 * sx, 225 * sy);
  ClearAnimation(f.bombPlayer);
  f.imgFaPai.SetVisible(false);
  f.UcDiZhu.SetWidth(49 * sx);
  f.UcDiZhu.SetHeight(73 * sy);
  ClearAnimation(f.UcDiZhu);
  f.UcDiZhu.SetVisible(false);
  for (int k = 0; k <= 2; ++k) {
    f.Waring[k].Move(kWaringAt[k].x * sx, kWaringAt[k].y * sy, 65 * sx, 65 * sy);
    ClearAnimation(f.Waring[k]);
    f.Waring[k].SetVisible(false);
  }
  for (int k = 0; k <= 3; ++k) f.Speak[k].SetVisible(false);
  // The neighbour callbacks run only when they are assigned.
  if (f.neighbours.HideTalk) f.neighbours.HideTalk();
  if (f.neighbours.HideHuifu) f.neighbours.HideHuifu();
}

void ResetAnchors(double sx, double sy) {
  for (int r = 0; r < kSeatCount; ++r) {
    g_atSeatHand[r].anchorX = CInt(kSeatAnchor[r].x * sx);
    g_atSeatHand[r].anchorY = CInt(kSeatAnchor[r].y * sy);
    // g_anSeatHomeX keeps the start x, because ShowPlay overwrites anchorX at each play.
    g_anSeatHomeX[r] = g_atSeatHand[r].anchorX;
  }
  g_nHandTop = g_nHoverTop = CInt(kHandTopPx * sy);
}

void ResetCardsAndFans(MainFormWindow& f, double sx, double sy) {
  // Slots 0 to 26 give 27 pictures per seat; only the own pictures get their scaled 90 by 120 size
  // here.
  for (int i = 0; i <= 26; ++i) {
    f.cardImage0[i].SetVisible(false);
    f.cardImage0[i].SetWidth(90 * sx);
    f.cardImage0[i].SetHeight(120 * sy);
    f.cardImage1[i].SetVisible(false);
    f.cardImage2[i].SetVisible(false);
    f.cardImage3[i].SetVisible(false);
  }
  for (int i = 0; i <= 12; ++i)
    for (auto* small : {&f.SmallcardImage0, &f.SmallcardImage1, &f.SmallcardImage2, &f.SmallcardImage3})
      (*small)[i].SetVisible(false);
  for (int k = 0; k <= 2; ++k) {
    f.shanImage[k].Move(kFanAt[k].x * sx, kFanAt[k].y * sy, 200 * sx, 200 * sy);
    f.shanImage[k].SetVisible(false);
    f.shanImage[k].SetStretch(false);
  }
}

void ResetButtons(MainFormWindow& f) {
  for (int k = 0; k <= 1; ++k) {
    f.imgDipai[k].SetVisible(false);
    f.imgDipai[k].SetStretch(false);
  }
  for (int k = 0; k <= 5; ++k) f.Operation[k].SetVisible(false);
  for (int k = 0; k <= 3; ++k) f.btnJiaofen[k].SetVisible(false);
  f.lblDifen_o.SetVisible(false);
  f.lblBeishu.SetVisible(false);
  f.Time_Img.SetVisible(false);
  f.Number.SetVisible(false);
  f.Timer1.SetEnabled(false);
}

void ResetPlayedCards(MainFormWindow& f) {
  g_anTableCards.Clear();
  g_anPrevTableCards.Clear();
  g_anPrevTrickShown.Clear();
  for (auto& row : g_anWildFrames) row.fill(0);
  for (int k = 0; k <= 3; ++k) {
    f.imgVkkuang[k].SetVisible(false);
    f.imgVesko[k].SetVisible(false);
  }
  // Only seats 1 to 3 count the pictures they have used for plays.
  for (int seat = 1; seat <= 3; ++seat) g_anPlayedSoFar[seat] = 0;
}

void ResetDeck(MainFormWindow& f, double sx, double sy) {
  // Stretch is switched on only at the reduced scale and is not switched off here.
  if (sx < 1.0) f.imgFaPai.SetStretch(true);
  f.imgFaPai.Move(467 * sx, 280 * sy, 100 * sx, 140 * sy);
  f.imgFaPai.SetVisible(false);
  f.imgCardMove.SetVisible(false);
  g_nHoverCard = -1;
  g_bCardMoveUp = g_bCardMoveDown = g_bCardMoveLeft = g_bCardMoveRight = false;
}

void ResetMultiplier(MainFormWindow& f) {
  f.imgBeishu_o.SetVisible(true);
  f.imgBeishu_o.ZOrder(0);
  f.lblBeishu.SetCaption(QStringLiteral("1"));
  f.lblBeishu.SetVisible(true);
  f.lblBeishu.ZOrder(0);
}

}  // namespace

void ResetTableForNewHand() {
  MainFormWindow& f = *table_window::MainForm;
  const double sx = g_fScaleX;
  const double sy = g_fScaleY;
  g_bDealHandled = false;
  f.imgDipaiTask.SetVisible(false);
  f.Operation[0].SetLeft(400 * sx);
  // Buttons 0 to 2 are spaced 1.3 button widths apart. Worked case: width 80 at sx 1 gives 400,
  // 504 and 608.
  f.Operation[1].SetLeft(f.Operation[0].Left() + 1.3 * f.Operation[0].Width());
  f.Operation[2].SetLeft(f.Operation[1].Left() + 1.3 * f.Operation[0].Width());
  ResetEffects(f, sx, sy);
  ResetAnchors(sx, sy);
  ResetCardsAndFans(f, sx, sy);
  ResetButtons(f);
  ResetPlayedCards(f);
  g_bMuteFirstPass = true;
  g_nBubbleSeat = 0;
  g_bIdleAfterBossKey = false;
  g_bHandRecentred = false;
  g_nRecentreCount = 0;
  ResetDeck(f, sx, sy);
  ResetMultiplier(f);
  g_bBidBubbles = false;
  g_nBubbleImage = 0;
  g_nDialectHover = -1;
  g_nLastLowered = -1;
  g_bRawFrame = false;
  g_nRaisedCount = 0;
  g_bMyTurn = false;
  for (int i = 0; i <= 26; ++i) f.cardImage0[i].SetEnabled(true);
  // The sun scores are cleared only before the first hand, and only when the hook is set.
  if (g_nHandCount == 0 && g_tableViewHooks.ClearSunScores) g_tableViewHooks.ClearSunScores();
  f.lblBeishu.SetFontSize(sx >= 1.0 ? 18 : 12);
  g_nItemSettling = 0;
  f.Bank.SetVisible(true);
  f.Bank.ZOrder(0);
  g_bSelectNextHover = false;
  g_bSelectCancelHover = false;
  // This matches the "1" shown by ResetMultiplier; each bomb effect doubles it from here.
  g_nBombMultiplier = 1;
  f.trmMovePai.SetEnabled(false);
  for (int k = 0; k <= 2; ++k) f.lbfont[k].SetVisible(false);
  // The wealth display is reset only while g_nWealthMultiplier is 0.
  if (g_nWealthMultiplier == 0) {
    f.lbwealth.SetCaption(QStringLiteral("1"));
    f.lbwealth.SetVisible(false);
    f.Imgwealth.SetVisible(false);
  }
  // -1 means no seat is out yet; ShowPlay sets 0 to 3.
  g_nOutSeat = -1;
}

void ResetSeatHands() {
  for (SeatHand& hand : g_atSeatHand) {
    // imageIndex -1 marks a slot with no picture.
    for (CardSlot& slot : hand.cards) slot.imageIndex = -1;
    hand.cardCount = 0;
  }
  g_bHandInProgress = false;
}

void ResetSeatHandsForReady() { ResetSeatHands(); }

}  // namespace table_view
