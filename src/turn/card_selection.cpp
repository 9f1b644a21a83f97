/*
 * Handles mouse actions on the own cards and the table. A left click raises a card by a fifth of
 * its height or drops it back to g_nHandTop, and g_nRaisedCount keeps the count. A right click
 * plays the raised cards when the turn allows it. While it is not the own turn and nothing is
 * raised, the card under the pointer lifts 5 pixels; g_nHoverCard and g_nHoverTop record which
 * card is lifted and where it belongs. A click on the table hides the popups before acting like a
 * right click.
 */
#include "turn/card_selection.h"

#include "chat/phrase_window.h"
#include "chat/talk_window.h"
#include "settings/dialect_list.h"
#include "settings/settings_dialog.h"
#include "settlement/record_windows.h"
#include "shared/table_state.h"
#include "table_view/card_pictures.h"
#include "table_window/main_form.h"
#include "table_window/sound_playback.h"
#include "turn/compose_play.h"
#include "turn/own_hand.h"

namespace turn {

using namespace shared;
using table_window::MainForm;

namespace {

constexpr int kHoverLiftPx = 5;
constexpr int kEdgeStripPx = 3;    // the lifted card's left edge is left alone this near
constexpr int kBottomStripPx = 6;  // the lowest pixels of a card start no lift

void RightClickPlay() {
  if (!g_bLoggedIn) return;
  g_nTimeoutCount = 0;
  // The timeout count resets on any right click once logged in, but the play needs both g_bCanPlay
  // and g_bTurnOpen.
  if (g_bCanPlay && g_bTurnOpen) {
    PlaySelectedCards();
    g_bIdleAfterBossKey = false;
  }
}

void LeftClick(int index) {
  if (!table_view::IsImageInMyHand(static_cast<int16_t>(index))) return;
  platform::Image& p = MainForm->cardImage0[index];
  QString sound;
  // A card counts as raised only when its top is more than 5 pixels above the base line, so a
  // hover-lifted card gets raised. For example, with base 400 and a card 100 high, top 395 is not
  // raised, so the card moves to 380.
  if (!(p.Top() < g_nHandTop - kHoverLiftPx)) {
    p.SetTop(g_nHandTop - p.Height() / 5);
    ++g_nRaisedCount;
    sound = QStringLiteral("sys020.wav");
  } else {
    p.SetTop(g_nHandTop);
    // The card that was just lowered is remembered so that a hover does not lift it again at once.
    g_nLastLowered = static_cast<int16_t>(index);
    --g_nRaisedCount;
    sound = QStringLiteral("sys030.wav");
  }
  if (g_bSystemSoundOn) {
    table_window::PlaySoundFile(g_sCardSoundDir + sound, false);
    table_window::SetSoundVolume(table_window::kFullVolume);
  }
}

// Puts the hover-lifted card back on the base line, if it still sits lifted.
void DropHoverCard() {
  if (g_nHoverCard < 0 || !MainForm->cardImage0.Exists(g_nHoverCard)) return;
  platform::Image& lifted = MainForm->cardImage0[g_nHoverCard];
  // A card that no longer sits at the lifted height, for example one raised by a click since, is
  // left alone and stays recorded.
  if (lifted.Top() != g_nHoverTop - kHoverLiftPx) return;
  lifted.SetTop(g_nHoverTop);
  g_nHoverCard = -1;
}

// The slot of the hover-lifted card; the card count when it left the hand.
int HoverSlot() {
  const SeatHand& own = g_atSeatHand[0];
  // With no lifted card this gives 0; a lifted card that is no longer in the hand gives the card
  // count.
  if (g_nHoverCard < 0) return 0;
  for (int k = 0; k < own.cardCount; ++k)
    if (own.cards[k].imageIndex == g_nHoverCard) return k;
  return own.cardCount;
}

void HidePopup(QWidget* w) {
  if (w) w->hide();
}

}  // namespace

void cardImage0_MouseDown(int index, int button, int, double, double) {
  if (button == kLeftButton) LeftClick(index);
  if (button == kRightButton) RightClickPlay();
}

void cardImage0_MouseMove(int index, int, int, double x, double y) {
  // On the own turn any hover lift is dropped, and the check below stops any new one.
  if (g_bMyTurn) DropHoverCard();
  platform::Image& p = MainForm->cardImage0[index];
  if (p.Top() != g_nHoverTop || g_nRaisedCount != 0 || g_bMyTurn) return;
  const SeatHand& own = g_atSeatHand[0];
  const int n = own.cardCount;
  const int s = HoverSlot();
  // This applies when the pointer is on the card just left of the lifted one. d is how much of
  // that card shows. A pointer within 3 pixels of that line, measured in twips, is ignored. For
  // example, with d = 20 this covers 17 to 23 pixels.
  if (s > 0 && s < n && own.cards[s - 1].imageIndex == index) {
    const double d = table_view::OwnSlotPicture(s).Left() - table_view::OwnSlotPicture(s - 1).Left();
    if (x > (d - kEdgeStripPx) * platform::kTwipsPerPixel &&
        x < (d + kEdgeStripPx) * platform::kTwipsPerPixel)
      return;
  }
  // An empty hand, or a lifted card that has left the hand, stops any new lift.
  if (s >= n) return;
  if (y > (table_view::OwnSlotPicture(s).Height() - kBottomStripPx) * platform::kTwipsPerPixel) return;
  // The lowered card lifts again only after the pointer has moved over another card, which clears
  // g_nLastLowered.
  if (index == g_nLastLowered) return;
  g_nLastLowered = -1;
  if (p.cursor().shape() != Qt::PointingHandCursor) p.setCursor(Qt::PointingHandCursor);
  DropHoverCard();
  p.SetTop(g_nHoverTop - kHoverLiftPx);
  g_nHoverCard = static_cast<int16_t>(index);
}

// The popups close even when not logged in.
void Pic1_MouseDown(int button, int, double, double) {
  chat::HideHuifu();
  chat::HideTalk();
  HidePopup(settings::FrmDialect);
  settings::HideVosSet();
  HidePopup(settings::frmTiShi);
  if (settlement::Score && settlement::Score->isVisible()) settlement::Score->hide();
  if (settlement::Hero && settlement::Hero->isVisible()) settlement::Hero->hide();
  if (!g_bLoggedIn) return;
  g_nTimeoutCount = 0;
  if (button == kRightButton && g_bCanPlay && g_bTurnOpen) {
    PlaySelectedCards();
    g_bIdleAfterBossKey = false;
  }
}

// A click on the bomb animation acts as a click on the table.
void bombPlayer_MouseDown(int button, int shift, double x, double y) { Pic1_MouseDown(button, shift, x, y); }

}  // namespace turn
