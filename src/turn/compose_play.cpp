#include "turn/compose_play.h"

#include "rules/can_beat.h"
#include "rules/classify_play.h"
#include "services/net_rings.h"
#include "shared/client_messages.h"
#include "shared/table_state.h"
#include "table_view/card_pictures.h"
#include "table_view/hand_sort.h"
#include "table_view/remove_played.h"
#include "table_window/main_form.h"
#include "turn/illegal_play_notice.h"
#include "turn/own_hand.h"
#include "turn/play_placement.h"
#include "turn/reading_chooser.h"

namespace turn {

using namespace shared;
using table_window::MainForm;

namespace {

// A play of more cards than the frame has room for can never be sent.
constexpr int kMaxPlayCards = static_cast<int>(wire::play::kMaxCardIds);
// The single reading's layout has room for this many ids before its wild ranks.
constexpr int kMaxWildRankLayoutCards = static_cast<int>(wire::play::kMaxIdsWithWildRanks);

bool MayPlay(const PlayReading& reading, int n) {
  if (g_vLastPlayType == 0) return true;  // a lead may be any combination
  return rules::CanBeat(rules::CardRows(reading, n), static_cast<int16_t>(n), reading.ComboType(),
                        g_anLastPlayCards, g_nLastPlayCount, g_vLastPlayType);
}

// Closes the gap the played cards left: the rest of the hand centred on the
// own anchor, each card at its own spacing.
void CloseUpHand() {
  const int n = g_atSeatHand[0].cardCount;
  for (int i = 0; i < n; ++i) {
    platform::Image& p = table_view::OwnSlotPicture(i);
    p.SetVisible(false);
    p.SetLeft(table_view::OwnRowLeft(n, i, p.Width()));
    p.SetVisible(true);
  }
}

void PlaySingleReading(const Selection& selection) {
  const PlayReading& reading = g_anReadings[0];
  const int n = selection.Size();
  if (!MayPlay(reading, n)) {
    ShowChuPai();
    return;
  }
  StopTurnClock(true);
  HideTurnButtons(false);
  const Placement placement = PlaceCards(selection.codes, rules::CardRows(reading, n));
  // A landlord's 14 or 15 cards do not fit before the wild ranks: such a play
  // goes out in the chosen reading's layout, which has room for 20 ids.
  MessageFrame frame = BuildPlacedPlay(selection, placement, reading, n <= kMaxWildRankLayoutCards);
  if (!g_bTurnOpen) return;
  services::QueueMessage(frame);
  LayOwnPlayOnTable(selection, placement);
  // By the line the selection was taken by: every played card and no other.
  table_view::RemoveSlotsAbove(g_nHandTop);
  g_nRaisedCount = 0;
  CloseUpHand();
  HideChuPai();
}

void HostedPass() {
  LowerHand();
  g_nRaisedCount = 0;
  // Leading, a pass is no legal move: the hosted clock plays the last card.
  if (g_vLastPlayType == 0) return;
  StopTurnClock(false);
  HideTurnButtons(true);
  MessageFrame pass = BuildPass(g_atSeatHand[0].seatBit);
  services::QueueMessage(pass);
  HideChuPai();
}

}  // namespace

void PlaySelectedCards() {
  const Selection selection = CollectRaised(g_nHandTop);
  const int n = selection.Size();
  if (n == 0) return;
  if (n > kMaxPlayCards) {
    ShowChuPai();
    return;
  }
  const int16_t type = rules::ClassifyPlay(g_vLastPlayType, static_cast<int16_t>(n), selection.codes,
                                           g_atSeatHand[0].cardCount, g_byLastPlayRoundState);
  if (type == 0) {
    ShowChuPai();
    return;
  }
  if (g_nReadingCount == 1) {
    PlaySingleReading(selection);
  } else if (g_nReadingCount >= 2) {
    if (g_bHostedMode)
      HostedPass();
    else
      OpenReadingChooser(n);
  }
}

}  // namespace turn
