/*
 * Handles the bid-turn message: first the bubble for a bid just made, then the countdown for the
 * seat that bids next. The bubble picture is chosen from the seat, the bid level and the table
 * colour. The seat and picture shown are recorded in g_nBubbleSeat and g_nBubbleImage, and
 * g_vBubbleTicks restarts at zero. On the own turn the bid buttons open; on any other seat's turn
 * the clock moves to that seat.
 */
#include "dispatch/branches.h"
#include "dispatch/countdown_clock.h"
#include "shared/messages.h"
#include "shared/table_state.h"
#include "table_window/main_form.h"
#include "table_window/picture_tables.h"

namespace dispatch {

using namespace shared;
using table_window::MainForm;

namespace {

constexpr int16_t kBidSeconds = 10;
constexpr int kDeclineButton = 3;

bool IsBidLevel(int level) { return level >= 1 && level <= 3; }

// The bid-bubble entry for a bid of level [1-3] beside seat [1-3].
int BidBubbleEntry(int seat, int level, bool blue) {
  switch (seat) {
    case 1:
      return blue ? level + 7 : level - 1;
    case 3:
      return blue ? level + 10 : level + 2;
    default:
      return blue ? level + 13 : level + 16;
  }
}

void ShowBidMade(const MessageFrame& frame) {
  auto& f = *MainForm;
  g_vBubbleOn = true;
  const int r = RelativeSeat(frame.SeatBit(), g_atSeatHand[0].seatBit);
  g_vBubbleTicks = 0;
  // Only one bid bubble shows at a time: the previous seat's bubble is hidden unless the same seat
  // bids again.
  if (g_nBubbleSeat > 0 && g_nBubbleSeat != r) f.Speak[g_nBubbleSeat].SetVisible(false);
  g_nBubbleSeat = static_cast<int16_t>(r);
  int level = frame[wire::bid_turn::kBidLevel];
  // While a next bidder is named, a level-3 bid shows the level-2 picture.
  if (frame[wire::bid_turn::kNextBidder] != 0 && level == 3) level = 2;
  // A level the tables do not cover shows no bubble.
  if (r == 0 || !IsBidLevel(level)) return;
  const int entry = BidBubbleEntry(r, level, g_bBlueTable);
  table_window::LoadGifResourceInto(f.Speak[r], table_window::g_asBidBubbleGif[entry]);
  g_nBubbleImage = static_cast<int16_t>(entry);
  f.Speak[r].ZOrder(0);
  f.Speak[r].SetVisible(true);
}

void OfferOwnBid(int level) {
  auto& f = *MainForm;
  const double w = f.Operation[2].Width();
  const double left = 400 * g_fScaleX;
  // Buttons 0-2 match levels 1-3, and button 3 declines. For example, at full scale with w of 80,
  // the offered button sits at 440 and the decline button at 568.
  platform::Image& offered = f.btnJiaofen[level - 1];
  platform::Image& decline = f.btnJiaofen[kDeclineButton];
  offered.SetLeft(left + 0.5 * w);
  decline.SetLeft(left + 2.1 * w);
  offered.SetVisible(true);
  offered.SetEnabled(true);
  decline.SetVisible(true);
  decline.SetEnabled(true);
  PlaceClockAt(0);
  g_vWaitClockOn = true;
  g_bMyBid = true;
}

void StartNextBid(const MessageFrame& frame) {
  const int r = RelativeSeat(frame[wire::bid_turn::kNextBidder], g_atSeatHand[0].seatBit);
  // When the table is hidden behind the boss key, the turn gets one second instead of ten.
  g_nCountdown = g_bBossKeyHidden ? 1 : kBidSeconds;
  const int level = frame[wire::bid_turn::kBidLevel];
  if (r == 0) {
    // An offer of a level outside 1..3 has no button: the bid clock runs
    // without one and declines when it expires.
    if (IsBidLevel(level)) {
      OfferOwnBid(level);
    } else {
      PlaceClockAt(0);
      g_vWaitClockOn = true;
      g_bMyBid = true;
    }
  } else {
    PlaceClockAt(r);
    g_bOwnCountdown = false;
    g_vTurnClockOn = true;
  }
  ShowCountdown();
}

}  // namespace

// Message 2: a bid just made and the seat that bids next.
void OnBidTurn(MessageFrame& frame) {
  auto& f = *MainForm;
  // Both clock flags are cleared first, so StartNextBid sets again only the flag for the next
  // bidder.
  g_vWaitClockOn = false;
  g_vTurnClockOn = false;
  g_bBidBubbles = true;
  if (!f.Timer1.Enabled()) f.Timer1.SetEnabled(true);
  // The bubble is handled before the next turn, since one frame can carry both a bid and the turn
  // it passes on.
  if (frame[wire::bid_turn::kBidMade] != 0) ShowBidMade(frame);
  if (frame[wire::bid_turn::kNextBidder] != 0) StartNextBid(frame);
}

}  // namespace dispatch
