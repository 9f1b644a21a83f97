/*
 * Clicks are dispatched after any illegal-play notice is closed and the login is checked; play,
 * hint and pass also need the open turn. Hint works from shared table state. With no play to beat,
 * it raises a lead suggestion. Otherwise it builds the hint list once, guarded by g_bHintsBuilt,
 * and steps a cursor through it on each click; an empty list passes for the player. Pass and the
 * automatic pass both stop the clock, lower the hand and queue a pass frame.
 */
#include "turn/play_controls.h"

#include "platform/host.h"
#include "rules/build_hint_list.h"
#include "rules/select_hint_cards.h"
#include "rules/select_lead_hint.h"
#include "services/net_rings.h"
#include "shared/client_messages.h"
#include "shared/table_state.h"
#include "table_view/card_pictures.h"
#include "table_view/hand_sort.h"
#include "table_window/main_form.h"
#include "table_window/sound_playback.h"
#include "table_window/timer_intervals.h"
#include "turn/compose_play.h"
#include "turn/illegal_play_notice.h"
#include "turn/own_hand.h"

namespace turn {

using namespace shared;
using table_window::MainForm;

namespace {

enum : int16_t { kPlay = 0, kHint = 1, kPass = 2, kSort = 3, kPreviousTrick = 4, kLowerAll = 5 };

void PlayCardSound(const QString& path) {
  if (!g_bSystemSoundOn) return;
  table_window::PlaySoundFile(path, false);
  table_window::SetSoundVolume(table_window::kFullVolume);
}

void QueuePass() {
  MessageFrame pass = BuildPass(g_atSeatHand[0].seatBit);
  services::QueueMessage(pass);
}

void RaisePositions(const rules::HandPick& pick) {
  for (int i = 0; i < pick.count; ++i) RaiseSlot(pick.positions[i]);
}

// Nothing beats the table: the hint passes for the player.
void AutomaticPass() {
  StopTurnClock(false);
  HideTurnButtons(true);
  LowerHand();
  QueuePass();
  HideChuPai();
}

void Hint() {
  PlayCardSound(platform::CurrentHost().ProgramFolder() + QStringLiteral("/../common/pk/sys110.wav"));
  const std::vector<CardCode> hand = OwnHandCodes();
  // A last play type of 0 is the lead, so there is nothing to beat and no hint list is needed.
  if (g_vLastPlayType == 0) {
    RaisePositions(rules::SelectLeadHint(hand));
    return;
  }
  if (!g_bHintsBuilt) {
    rules::BuildHintList(g_vLastPlayType, g_nLastPlayCount, g_anLastPlayCards, hand, g_byLastPlayRoundState);
    g_bHintsBuilt = true;
  }
  if (g_nHintCount <= 0) {
    AutomaticPass();
    return;
  }
  LowerHand();
  if (g_nHintCursor >= 0 && g_nHintCursor < g_nHintCount)
    RaisePositions(rules::SelectHintCards(g_anHints[g_nHintCursor], g_nLastPlayCount, hand));
  // The cursor wraps: with three hints it raises 0, 1, 2, then 0 again. A cursor out of range
  // raises nothing but still advances into range.
  g_nHintCursor = static_cast<int16_t>((g_nHintCursor + 1) % g_nHintCount);
}

void Pass() {
  PlayCardSound(g_sCardSoundDir + QStringLiteral("sys080.wav"));
  g_nTimeoutCount = 0;
  // The sound and the timeout reset happen even when the pass is refused.
  if (g_vLastPlayType == 0) return;  // a lead may not pass
  StopTurnClock(false);
  for (int i = 0; i <= 2; ++i) MainForm->Operation[i].SetVisible(false);
  LowerHand();
  QueuePass();
  g_nRaisedCount = 0;
  HideTurnButtons(true);
}

void SwitchOrder() {
  if (!g_bHandInProgress) return;
  const int16_t wild = MainForm->UcDiZhu.Visible() ? 1 : 0;
  // Each click flips g_bCodeOrder and re-sorts the own row; whether UcDiZhu is shown gives the
  // wild-card argument.
  if (g_bCodeOrder) {
    g_bCodeOrder = false;
    table_view::SortHandByGroupSize(g_atSeatHand[0].cardCount, wild);
  } else {
    g_bCodeOrder = true;
    table_view::SortHandAndRedraw(0, g_atSeatHand[0].cardCount, wild);
  }
}

void ShowPreviousTrick() {
  if (!g_bHandInProgress || !g_bPrevTrickAllowed) return;
  // Clearing the flag first limits this to one showing until something sets the flag again.
  g_bPrevTrickAllowed = false;
  for (int i = 0; i < 4; ++i)
    if (MainForm->imgVkkuang.Exists(i)) MainForm->imgVkkuang[i].SetVisible(false);
  for (int p = 0; p < 4; ++p) {
    table_view::HideTrickPictures(g_anTableCards, p);
    table_view::ShowTrickPictures(g_anPrevTableCards, p);
    g_anPrevTrickShown.CopySeat(g_anPrevTableCards, p);
  }
  // Visible play, hint and pass buttons are brought back in front of the previous trick's
  // pictures.
  for (int i = 0; i <= 2; ++i)
    if (MainForm->Operation[i].Visible()) MainForm->Operation[i].ZOrder(0);
  MainForm->Timerformer.SetInterval(table_window::kTimerformerIntervalMs);
  MainForm->Timerformer.SetEnabled(true);
}

}  // namespace

void Operation_Click(int16_t index) {
  if (ChuPaiVisible()) HideChuPai();
  if (!g_bLoggedIn) return;
  // An index outside 0 to 5 reaches the default case and does nothing.
  if (index >= kPlay && index <= kPass && !g_bTurnOpen) return;
  switch (index) {
    case kPlay:
      PlaySelectedCards();
      g_nTimeoutCount = 0;
      g_bIdleAfterBossKey = false;
      break;
    case kHint:
      Hint();
      break;
    case kPass:
      Pass();
      break;
    case kSort:
      SwitchOrder();
      break;
    case kPreviousTrick:
      ShowPreviousTrick();
      break;
    case kLowerAll:
      LowerHand();
      g_nRaisedCount = 0;
      break;
    default:
      break;
  }
}

}  // namespace turn
