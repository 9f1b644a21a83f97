/*
 * Steps two countdowns that share g_nCountdown and the Number caption, once per second of the
 * host's time of day and only while logged in. The turn clock ticks and turns red near zero; one
 * step after zero it closes the turn and, on the player's own countdown, passes or plays the last
 * card for them. The wait clock, at zero, declines the bid or sends ready, then stops itself. Only
 * TurnTimeUp reloads g_nCountdown from g_nCountdownReset. The keep-alive just queues a frame.
 */
#include "startup/table_clocks.h"

#include "platform/host.h"
#include "services/net_rings.h"
#include "shared/messages.h"
#include "shared/table_state.h"
#include "table_view/card_pictures.h"
#include "table_view/shuffle_banner.h"
#include "table_view/table_reset.h"
#include "table_window/main_form.h"
#include "table_window/picture_tables.h"
#include "table_window/sound_playback.h"
#include "turn/illegal_play_notice.h"
#include "turn/keyboard.h"
#include "turn/own_hand.h"
#include "turn/reading_chooser.h"

namespace startup {

using namespace services;
using namespace shared;
using table_window::MainForm;

namespace {

constexpr int16_t kRedFromSeconds = 5;
constexpr int kTickSound = 6;  // element of g_asMusicFiles
constexpr int16_t kBossKey = 112;
constexpr int kDeclineButton = 3;

// A clock steps once a second of the time of day; a clock that reads less
// than at the last step has passed midnight and steps too.
bool Due(bool on, double& last) {
  if (!g_bLoggedIn || !on) return false;
  const double now = platform::CurrentHost().SecondsSinceMidnight();
  // Not due only while the clock moved forward by under a second: last 100.4 and now 101.3 differ
  // by 0.9, so nothing happens; now 0.2 after last 86399.5 is below last, so it steps.
  if (now - last < 1 && now >= last) return false;
  last = now;
  return true;
}

void CountDown(bool tick) {
  auto& f = *MainForm;
  // The number falls before it is shown, so a count of 3 shows 2, 1 and 0 over three steps, and
  // the fourth step finds 0 and acts.
  --g_nCountdown;
  f.Number.SetCaption(QString::number(g_nCountdown));
  // From 5 down the number turns red; only the turn clock passes tick, so the wait clock never
  // plays the tick sound.
  if (g_nCountdown <= kRedFromSeconds) {
    if (tick && g_bVoiceOn) {
      table_window::PlaySoundFile(g_asMusicFiles[kTickSound], false);
      table_window::SetSoundVolume(table_window::kFullVolume);
    }
    f.Number.SetForeColor(platform::kRed);
  } else {
    f.Number.SetForeColor(platform::kBlack);
  }
}

void LowerRaisedCards() {
  turn::LowerHand();
  g_nRaisedCount = 0;
}

// The last card of the own hand goes out as a single, as a lead through the
// reading chooser would. An empty hand has no last card: nothing goes out.
bool PlayLastCard(MessageFrame& frame) {
  auto& f = *MainForm;
  SeatHand& hand = g_atSeatHand[0];
  if (hand.cardCount <= 0) return false;
  // Checks the count lies in 1..kHandSlots before the last slot is indexed.
  CheckIndex(hand.cardCount, 1, kHandSlots, "own card count");
  const CardSlot slot = hand.cards[hand.cardCount - 1];
  frame = BuildLastCardPlay(hand.seatBit, slot.code);
  table_view::HideTrickPictures(g_anTableCards, 0);
  platform::Image& card = f.cardImage0[slot.imageIndex];
  const double sx = g_fScaleX, sy = g_fScaleY;
  // The card is 90 by 120 scaled, with left anchorX - 45 * sx, so it is centred on anchorX: at
  // scale 1 it spans anchorX - 45 to anchorX + 45.
  card.SetWidth(90 * sx);
  card.SetHeight(120 * sy);
  card.SetTop(hand.anchorY);
  card.SetLeft(hand.anchorX - 45 * sx);
  table_view::DrawCardImage(0, slot.imageIndex, CardPictureIndex(slot.code));
  card.SetVisible(true);
  card.ZOrder(0);
  // Seat 0's trick row now lists only this picture, so the next HideTrickPictures of seat 0
  // removes it.
  g_anTableCards.Count(0) = 1;
  g_anTableCards.Entry(0, 0) = slot.imageIndex;
  --hand.cardCount;
  const double passWidth = f.Operation[2].Width();
  f.Operation[0].SetLeft(f.Operation[0].Left() - passWidth / 2);
  f.Operation[1].SetLeft(f.Operation[1].Left() - 0.8 * passWidth);
  LowerRaisedCards();
  return true;
}

void ActForThePlayer() {
  // Each timeout counts unless the boss-key idle flag is set; with a limit of 3 the third one
  // sends key 112 through Pic1_KeyDown. A limit of 0 or less never does.
  if (!g_bIdleAfterBossKey) {
    ++g_nTimeoutCount;
    if (g_nTimeoutLimit > 0 && g_nTimeoutCount >= g_nTimeoutLimit) {
      int16_t key = kBossKey;
      turn::Pic1_KeyDown(key, 0);
    }
  }
  MessageFrame frame;
  bool send = true;
  // A nonzero last play type means there is a play to answer, so the player passes; zero means a
  // lead, and the last card goes out, or nothing is sent when the hand is empty.
  if (g_vLastPlayType != 0) {
    frame = BuildPass(g_atSeatHand[0].seatBit);
    LowerRaisedCards();
  } else {
    send = PlayLastCard(frame);
  }
  if (send) QueueMessage(frame);
}

void TurnTimeUp() {
  auto& f = *MainForm;
  // Runs before the connection check, so the form is enabled and the chooser unloaded even when
  // not connected.
  if (!f.isEnabled()) f.setEnabled(true);
  if (turn::frmSelect) turn::UnloadReadingChooser();
  // Without a connection the clock stays on with g_nCountdown at 0, so this runs again at each
  // later step.
  if (!f.Winsock1 || f.Winsock1->State() != platform::Winsock::sckConnected) return;
  g_bTurnOpen = false;
  turn::HideChuPai();
  for (int k = 0; k <= 2; ++k) f.Operation[k].SetVisible(false);
  if (g_bOwnCountdown) ActForThePlayer();
  f.Time_Img.SetVisible(false);
  f.Number.SetVisible(false);
  // Reloads the shared countdown for whichever clock runs next.
  g_nCountdown = g_nCountdownReset;
  g_vTurnClockOn = false;
}

void DeclineBid() {
  auto& f = *MainForm;
  g_bMyBid = false;
  MessageFrame frame = BuildBid(g_atSeatHand[0].seatBit, false);
  QueueMessage(frame);
  for (int k = 0; k <= kDeclineButton; ++k) {
    f.btnJiaofen[k].SetVisible(false);
    f.btnJiaofen[k].SetEnabled(false);
  }
}

void MarkReady() {
  auto& f = *MainForm;
  // The table is reset only once while g_bTableReset stays set, so a repeated ready does not clear
  // it again.
  if (!g_bTableReset) {
    table_window::LoadGifResourceInto(f.AnNiu[kReadyButton], table_window::g_asButtonGif[kContinueButtonGif]);
    table_view::ResetTableForNewHand();
    table_view::ResetSeatHandsForReady();
    g_bTableReset = true;
  }
  // Locked before the frame leaves, so a click afterwards cannot send a second ready.
  g_abAnNiuLocked[kReadyButton] = true;
  MessageFrame frame = BuildReady(g_atSeatHand[0].seatBit);
  QueueMessage(frame);
  // The banner starts, and the pending flag clears, only when a seat change was also requested;
  // otherwise the shuffle stays pending.
  if (g_bShufflePending && g_bSeatChangeRequested) {
    table_view::StartShuffleBanner();
    g_bShufflePending = false;
  }
}

}  // namespace

void StepTurnClock() {
  if (!Due(g_vTurnClockOn, g_vTurnClockLast)) return;
  if (g_nCountdown > 0)
    CountDown(true);
  else
    TurnTimeUp();
}

void StepWaitClock() {
  if (!Due(g_vWaitClockOn, g_vWaitClockLast)) return;
  if (g_nCountdown > 0) {
    CountDown(false);
    return;
  }
  auto& f = *MainForm;
  f.Number.SetVisible(false);
  f.Time_Img.SetVisible(false);
  if (g_bMyBid)
    DeclineBid();
  else
    MarkReady();
  // Switched off only after the action, so each expiry declines or readies once.
  g_vWaitClockOn = false;
}

void TimerKeepAlive_Timer() {
  MessageFrame frame = BuildKeepAlive(g_atSeatHand[0].seatBit);
  QueueMessage(frame);
}

}  // namespace startup
