#include "turn/chosen_reading.h"

#include "platform/wait.h"
#include "rules/can_beat.h"
#include "rules/reading_tables.h"
#include "services/net_rings.h"
#include "settlement/record_windows.h"
#include "shared/table_state.h"
#include "table_view/card_pictures.h"
#include "table_view/hand_sort.h"
#include "table_view/remove_played.h"
#include "table_window/gif_loader.h"
#include "table_window/main_form.h"
#include "table_window/sound_playback.h"
#include "turn/illegal_play_notice.h"
#include "turn/own_hand.h"
#include "turn/play_placement.h"

namespace turn {

using namespace shared;
using table_window::MainForm;

namespace {

constexpr int kSoundChannel = 3;
constexpr int16_t kOwnBombGif = 896;
constexpr int kOwnBombWaitMs = 70;
constexpr int kWildFrames = 4;
constexpr int kWildFrameCountEntry = 5;

// The raised own cards as the chooser takes them: in the hand and clearly
// raised (a hover-lifted card is not).
Selection CollectCandidates() {
  Selection all = CollectRaised(g_nHandTop - 5);
  Selection s;
  for (int j = 0; j < all.Size(); ++j) {
    if (!table_view::IsImageInMyHand(all.images[j])) continue;
    s.codes.push_back(all.codes[j]);
    s.images.push_back(all.images[j]);
    if (CardIsWild(all.codes[j])) ++s.wildCount;
  }
  return s;
}

// The own play on show in the previous-trick view leaves the table at once.
void EndOwnPreviousTrickView() {
  if (!MainForm->Timerformer.Enabled()) return;
  table_view::HideTrickPictures(g_anPrevTrickShown, 0);
  g_anPrevTrickShown.Count(0) = 0;
}

// The next free frame over the wild card of position i, in front of it.
void FrameWildCard(const Selection& selection, const Placement& placement, int i) {
  if (!CardIsWild(selection.codes[placement.entries[i]])) return;
  int16_t& f = g_anWildFrames[0][kWildFrameCountEntry];
  if (f < 0 || f >= kWildFrames) return;  // every frame of the hand is in use
  const platform::Image& card = MainForm->cardImage0[selection.images[placement.entries[i]]];
  g_anWildFrames[0][f] = f;
  platform::Image& frame = MainForm->imgVkkuang[f];
  frame.Move(card.Left(), card.Top());
  frame.SetVisible(true);
  frame.ZOrder(0);
  ++f;
}

// Card by card, each framed as it comes: the next card covers the frame of
// the one before as it covers that card.
void LayChosenPlayOnTable(const Selection& selection, const Placement& placement) {
  const int n = static_cast<int>(placement.entries.size());
  for (int i = 0; i < n; ++i) {
    LayOwnCardOnTable(selection, placement, i);
    FrameWildCard(selection, placement, i);
  }
  g_anTableCards.Count(0) = static_cast<int16_t>(n);
}

void ShowOwnBomb() {
  auto& player = MainForm->bombPlayer;
  const double sx = g_fScaleX, sy = g_fScaleY;
  player.SetVisible(false);
  player.SetStretch(1);
  player.Move(400 * sx, 235 * sy, 225 * sx, 225 * sy);
  player.LoadAnimatedGIF_Array(table_window::ReadGifResource(kOwnBombGif));
  player.Setloops(1);
  player.ZOrder(0);
  platform::WaitMilliseconds(kOwnBombWaitMs);
  player.SetVisible(true);
  for (int i = 0; i <= 2; ++i) MainForm->Operation[i].ZOrder(0);
  table_window::PlaySoundOnChannel(g_sVoiceDir + QStringLiteral("zhadan.wav"), kSoundChannel);
}

// Sounds and the own bomb effect by the type played. Only the bombs start
// the effect: no selection with several readings forms one today.
void PlayChosenSound(int type) {
  if (!g_bVoiceOn) return;
  if (type == ComboStraight && g_bSystemSoundOn)
    table_window::PlaySoundOnChannel(g_sVoiceDir + QStringLiteral("shunzi.wav"), kSoundChannel);
  else if (type == ComboPairRun && g_bSystemSoundOn)
    table_window::PlaySoundOnChannel(g_sVoiceDir + QStringLiteral("liandui.wav"), kSoundChannel);
  else if (type == ComboSoftBomb || type == ComboHardBomb)
    ShowOwnBomb();
}

}  // namespace

void PlayChosenReading(int16_t index) {
  CheckIndex(index, 0, kReadingColumns - 1, "reading");
  MainForm->setEnabled(true);
  settlement::Score->hide();
  settlement::Hero->hide();
  // The turn ran out while the chooser was open: the clock has acted already.
  if (!g_bTurnOpen) return;

  const Selection selection = CollectCandidates();
  const int n = selection.Size();
  const PlayReading& reading = g_anReadings[index];
  const int16_t type = reading.ComboType();
  const auto ranks = rules::CardRows(reading, n);
  if (n == 0 ||
      (g_vLastPlayType != 0 && !rules::CanBeat(ranks, static_cast<int16_t>(n), type, g_anLastPlayCards,
                                               g_nLastPlayCount, g_vLastPlayType))) {
    ShowChuPai();
    return;
  }
  const Placement placement = PlaceCards(selection.codes, ranks);
  MessageFrame frame = BuildPlacedPlay(selection, placement, reading, false);

  StopTurnClock(true);
  HideTurnButtons(false);
  g_nRaisedCount = 0;
  if (g_vLastPlayType == 0) {
    // Back from the places the lead gave the play and hint buttons.
    const double w = MainForm->Operation[2].Width();
    MainForm->Operation[0].SetLeft(MainForm->Operation[0].Left() - 0.5 * w);
    MainForm->Operation[1].SetLeft(MainForm->Operation[1].Left() - 0.8 * w);
  }
  g_vLastPlayType = type;
  EndOwnPreviousTrickView();
  g_anPrevTableCards.CopySeat(g_anTableCards, 0);  // the current trick becomes the previous
  LayChosenPlayOnTable(selection, placement);
  table_view::RemovePlayedFromHand();

  const uint32_t generation = g_nTableGeneration;
  PlayChosenSound(type);
  if (g_nTableGeneration != generation) return;  // the table went in the bomb's wait
  table_view::BringOwnHandToFront();
  if (!g_bTurnOpen) {
    for (int k = 0; k < g_atSeatHand[0].cardCount; ++k) table_view::OwnSlotPicture(k).SetEnabled(true);
    return;
  }
  services::QueueMessage(frame);
  if (!g_bCodeOrder)
    table_view::SortHandByGroupSize(g_atSeatHand[0].cardCount, MainForm->UcDiZhu.Visible() ? 1 : 0);
  HideChuPai();
}

}  // namespace turn
