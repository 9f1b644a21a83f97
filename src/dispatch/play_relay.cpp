/*
 * Relays a played-cards message to the table. After bounds checks it hides the speech bubbles,
 * clears the trick pictures when a trick or hand ends, and shows the play through ShowPlay or the
 * pass through ShowPass. Unless the hand is over, it then opens the own turn with its buttons and
 * clock, or starts the countdown at the next seat. ShowPlay and the own turn's DoEvents can run
 * other messages, so each is followed by a g_nTableGeneration check that stops the handler if the
 * table was left meanwhile.
 */
#include "dispatch/branches.h"
#include "dispatch/countdown_clock.h"
#include "platform/host.h"
#include "shared/messages.h"
#include "shared/table_state.h"
#include "table_view/card_pictures.h"
#include "table_view/show_play.h"
#include "table_window/main_form.h"
#include "table_window/picture_tables.h"
#include "table_window/sound_playback.h"

namespace dispatch {

using namespace shared;
using table_view::HideTrickPictures;
using table_window::MainForm;

namespace {

constexpr int16_t kDefaultTurnSeconds = 12;
constexpr int kWildFrameCount = 5;  // column of the count in g_anWildFrames

void HideWildFrames(int seat) {
  const auto& frames = g_anWildFrames[seat];
  // Column 5 of a seat's row counts how many of columns 0 to 4 name shown frame pictures; the loop
  // never goes past the fifth, whatever the count says.
  for (int j = 0; j < frames[kWildFrameCount] && j < kWildFrameCount; ++j)
    MainForm->imgVkkuang[frames[j]].SetVisible(false);
}

// The pass-bubble entry beside seat [1-3].
int PassBubbleEntry(int seat, bool blue) {
  // Entry 0 is unused because the own seat gets no bubble.
  static constexpr int kGreen[4] = {0, 3, 17, 7};
  static constexpr int kBlue[4] = {0, 11, 16, 15};
  return blue ? kBlue[seat] : kGreen[seat];
}

void ShowPass(int r) {
  auto& f = *MainForm;
  // g_bMuteFirstPass silences exactly one pass: it is cleared here, and the bubble state and trick
  // cleanup below still run.
  if (g_bMuteFirstPass) {
    g_bMuteFirstPass = false;
  } else {
    if (r > 0) {
      const int entry = PassBubbleEntry(r, g_bBlueTable);
      table_window::LoadGifResourceInto(f.Speak[r], table_window::g_asBombBubbleGif[entry]);
      g_nBubbleImage = static_cast<int16_t>(entry);
      f.Speak[r].ZOrder(0);
      f.Speak[r].SetVisible(true);
    }
    if (r > 0 && g_bSystemSoundOn) {
      g_sSoundPath = g_sCardSoundDir + QStringLiteral("sys080.wav");
      table_window::PlaySoundFile(g_sSoundPath, false);
      table_window::SetSoundVolume(table_window::kFullVolume);
    }
  }
  g_vBubbleOn = true;
  g_vBubbleTicks = 0;
  // Only one bubble stays up: a bubble at another opponent seat is hidden before this seat is
  // recorded. Seat 0 is recorded too, which leaves nothing for the next pass to hide.
  if (g_nBubbleSeat > 0 && g_nBubbleSeat != r) f.Speak[g_nBubbleSeat].SetVisible(false);
  g_nBubbleSeat = static_cast<int16_t>(r);

  // The passing seat's current trick moves to the previous-trick pictures, then its wild frames
  // and table count are cleared.
  table_view::MoveToPreviousTrick(r);
  if (g_anWildFrames[r][kWildFrameCount] >= 1) HideWildFrames(r);
  g_anTableCards.Count(r) = 0;
}

int16_t TurnSeconds(const MessageFrame& frame) {
  if (g_bFastTurn) return 1;
  const int16_t seconds = frame[wire::played::kTurnSeconds];
  // A value below 2 takes the default: 0 or 1 give 12 seconds, and 20 stays 20; fast turns always
  // give 1.
  return seconds < 2 ? kDefaultTurnSeconds : seconds;
}

void PlaceTurnButtons(bool leading) {
  auto& f = *MainForm;
  const double left = 400 * g_fScaleX;
  // Leading shows play and hint only, spaced by button 2's width. Following spaces three buttons
  // 1.3 widths of button 0 apart, e.g. scale 1 and width 80 gives 400, 504 and 608.
  if (leading) {
    const double w2 = f.Operation[2].Width();
    f.Operation[0].SetLeft(left + 0.5 * w2);
    f.Operation[1].SetLeft(left + 2.1 * w2);
  } else {
    const double w0 = f.Operation[0].Width();
    f.Operation[0].SetLeft(left);
    f.Operation[1].SetLeft(f.Operation[0].Left() + 1.3 * w0);
    f.Operation[2].SetLeft(f.Operation[1].Left() + 1.3 * w0);
  }
  for (int k = 0; k < (leading ? 2 : 3); ++k) {
    f.Operation[k].SetEnabled(true);
    f.Operation[k].SetVisible(true);
    f.Operation[k].ZOrder(0);
  }
}

void OpenOwnTurn(const MessageFrame& frame) {
  g_bMyTurn = true;
  HideTrickPictures(g_anPrevTableCards, 0);
  HideTrickPictures(g_anTableCards, 0);
  HideWildFrames(0);
  const uint32_t generation = g_nTableGeneration;
  // Lets the hidden pictures repaint before the buttons appear; other events, including messages,
  // can run here.
  platform::CurrentHost().DoEvents();
  // The table was left while events ran: no turn opens on the next one.
  if (g_nTableGeneration != generation) return;
  const bool leading = frame[wire::played::kRoundState] == wire::played::kTrickOver;
  // Leading a new trick forgets the last play type, so any play may lead.
  if (leading) g_vLastPlayType = 0;
  PlaceTurnButtons(leading);
  g_nLeadHintCursor = 0;
  g_nHintCursor = 0;
  // Hints are rebuilt on demand for the new turn.
  g_bHintsBuilt = false;
  PlaceClockAt(0);
  g_bOwnCountdown = true;
  g_nCountdown = TurnSeconds(frame);
  ShowCountdown();
  g_vTurnClockOn = true;
  g_bCanPlay = true;
  g_bTurnOpen = true;
}

void StartOtherTurn(const MessageFrame& frame) {
  g_bMyTurn = false;
  g_bOwnCountdown = false;
  const int r = RelativeSeat(frame[wire::played::kNextSeat], g_atSeatHand[0].seatBit);
  // The clock moves only for an opponent; a relative seat of 0 leaves it where it is.
  if (r != 0) PlaceClockAt(r);
  g_nCountdown = TurnSeconds(frame);
  ShowCountdown();
  g_vTurnClockOn = true;
}

}  // namespace

// Message 6: a seat's play or pass, and who acts next.
void OnPlayed(MessageFrame& frame) {
  auto& f = *MainForm;
  const int n = frame[wire::played::kCardCount];
  const int playing = RelativeSeat(frame.SeatBit(), g_atSeatHand[0].seatBit);
  // Checked before the table changes: a play longer than a play can be, or
  // more cards than the seat's pictures hold, is a malformed frame.
  CheckIndex(n, 0, PlayedCardTable::kMaxEntries, "played cards");
  // Only opponents' running totals are checked: their played count plus n is checked against
  // kHandSlots.
  if (n > 0 && playing != 0) CheckIndex(g_anPlayedSoFar[playing] + n, 0, kHandSlots, "seat's played cards");
  const uint8_t roundState = frame[wire::played::kRoundState];

  g_bBidBubbles = false;
  for (int k = 1; k <= 3; ++k) f.Speak[k].SetVisible(false);
  // The end of a trick or hand clears the trick pictures of all four seats before anything new is
  // drawn.
  if (roundState == wire::played::kTrickOver || roundState == wire::played::kHandOver)
    for (int r = 0; r < kSeatCount; ++r) HideTrickPictures(g_anTableCards, r);

  if (n > 0) {
    // A seat whose pictures were left out (g_nOutSeat 0 or more) is cleared once, then reset to -1
    // before the new play is drawn.
    if (g_nOutSeat >= 0) {
      HideTrickPictures(g_anTableCards, g_nOutSeat);
      g_nOutSeat = -1;
    }
    const uint32_t generation = g_nTableGeneration;
    table_view::ShowPlay(frame);
    if (g_nTableGeneration != generation) return;  // the table went during the bomb's wait
  } else if (frame[wire::played::kPassed] == 1) {
    ShowPass(playing);
  }

  // At hand end no turn and no countdown start.
  if (roundState == wire::played::kHandOver) return;
  // The next seat's bit is compared with the own seat bit to choose whose turn opens.
  if (frame[wire::played::kNextSeat] == g_atSeatHand[0].seatBit)
    OpenOwnTurn(frame);
  else
    StartOtherTurn(frame);
}

}  // namespace dispatch
