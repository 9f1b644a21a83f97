/*
 * Collects the four settlement frames of a hand and, when the fourth arrives, plays the hand's end
 * on the table. SettlementDisplay decodes the frames once and runs its steps in a fixed order:
 * table, face-up hands, played cards, bubbles, animations, score board, closing. Its lifetime
 * holds the global showing flag, so frames arriving during its pauses are queued and fed back in
 * afterwards. After each pause the table generation is checked, and the display ends early if the
 * player left.
 */
#include "settlement/show_settlement.h"

#include "platform/host.h"
#include "platform/wait.h"
#include "settlement/hand_record.h"
#include "settlement/intervals.h"
#include "settlement/logging.h"
#include "settlement/record_windows.h"
#include "settlement/score_lines.h"
#include "settlement/settlement_frame.h"
#include "shared/run_time_error.h"
#include "shared/table_state.h"
#include "table_view/card_pictures.h"
#include "table_view/face_up_hands.h"
#include "table_window/animated_picture.h"
#include "table_window/main_form.h"
#include "table_window/picture_tables.h"
#include "table_window/shared_utilities.h"
#include "table_window/sound_playback.h"

namespace settlement {

using namespace shared;
namespace wire = shared::wire::settlement;

namespace {

constexpr int kFullHand = 13;
constexpr int16_t kSixPairsGif = 924, kThirteenSinglesGif = 921, kTaxiGif = 923, kTricycleGif = 922;
constexpr uint32_t kCountdownGreen = 0x00FF00;

// A failing statement is skipped and the display carries on.
template <typename F>
void Step(const char* what, F&& f) {
  // Only RunTimeError is caught; any other exception still leaves the display.
  try {
    f();
  } catch (const RunTimeError& e) {
    qCDebug(lcSettlement) << what << "skipped:" << e.what();
  }
}

// The display of one hand; it owns the running flag while it lasts.
class SettlementDisplay {
 public:
  SettlementDisplay(const std::array<MessageFrame, 4>& frames, uint32_t roomStake)
      : m_frames(frames), m_roomStake(roomStake), m_generation(g_nTableGeneration) {
    for (int i = 0; i < 4; ++i) m_rows[i] = ReadSettlement(frames[i]);
    g_bSettlementShowing = true;
  }
  // Clears the flag on every way out of Run, early returns included, so later frames can start a
  // new set.
  ~SettlementDisplay() { g_bSettlementShowing = false; }

  void Run() {
    ClearTable();
    TurnCardsFaceUp();
    LayOutPlayedCards();
    // False means the player left during a pause; the score board and the closing of the hand are
    // then skipped.
    if (!ShowBonusBubbles()) return;
    if (!ShowSpecialHands()) return;
    Step("score board", [&] { FillScoreBoard(m_frames, m_roomStake); });
    CloseHand();
  }

 private:
  // The player left the table during a pause: what follows belongs to it.
  bool TableLeft() const { return g_nTableGeneration != m_generation; }
  // Returns true only when the table is still the one the display started on.
  bool Pause(int ms) {
    platform::WaitMilliseconds(ms);
    return !TableLeft();
  }

  void ClearTable() {
    auto& f = *table_window::MainForm;
    Step("out seat's cards", [&] {
      if (g_nOutSeat >= 0 && g_nOutSeat <= 3) table_view::HideTrickPictures(g_anTableCards, g_nOutSeat);
    });
    for (int k = 0; k < 3; ++k) {
      Step("fan", [&] { f.shanImage[k].SetVisible(false); });
      Step("alarm", [&] { f.Waring[k].SetVisible(false); });
    }
  }

  // A frame whose card count is past a hand fits no slots: its face-up
  // steps are skipped.
  bool CardsFit(const SettlementReading& row) const { return row.cardsLeft <= kFullHand; }

  void TurnCardsFaceUp() {
    for (const SettlementReading& row : m_rows) {
      if (!CardsFit(row)) continue;
      Step("face-up hand", [&] {
        SeatHand& hand = g_atSeatHand[row.seat];
        hand.cardCount = row.cardsLeft;
        // The frame's first cardsLeft codes are the cards still held; a seat with none shows no
        // hand, but its count still becomes 0.
        if (row.cardsLeft < 1) return;
        for (int j = 0; j < row.cardsLeft; ++j) hand.cards[j].code = row.cards[j];
        table_view::ShowHandOfSeat(static_cast<int16_t>(row.seat), row.cardsLeft);
      });
    }
  }

  void LayOutPlayedCards() {
    for (const SettlementReading& row : m_rows) {
      if (!CardsFit(row)) continue;
      Step("played cards", [&] {
        SeatHand& hand = g_atSeatHand[row.seat];
        hand.cardCount = row.cardsLeft;
        if (row.cardsLeft >= kFullHand) return;
        // The codes after the held ones are the played cards, copied to the start of the hand over
        // the codes stored above. For example, 5 left copies codes 5..12 into cards 0..7 and shows
        // 8 small cards.
        for (int k = 0; row.cardsLeft + k < kFullHand; ++k) hand.cards[k].code = row.cards[row.cardsLeft + k];
        table_view::ShowPlayedCardsSmall(static_cast<int16_t>(row.seat),
                                         static_cast<int16_t>(kFullHand - row.cardsLeft));
      });
    }
  }

  void HideBubbles() {
    for (int r = 1; r <= 3; ++r) Step("bubble", [&] { table_window::MainForm->Speak[r].SetVisible(false); });
  }

  bool ShowBonusBubbles() {
    auto& f = *table_window::MainForm;
    for (const SettlementReading& row : m_rows) {
      // Bubbles are hidden before each frame, so one row's bubbles replace the last; the own seat
      // 0 never shows any.
      HideBubbles();
      if (row.seat == 0) continue;
      for (int b = 0; b < 4; ++b) {
        if (row.bonus[b] != 1) continue;
        Step("bonus bubble", [&] {
          // Six entries per bonus and two per opposing seat, the second for a table that is not
          // blue; e.g. 一枝花 (b 2) at seat 3 on such a table is 12 + 4 + 1 = 17.
          const int entry = 6 * b + 2 * (row.seat - 1) + (g_bBlueTable ? 0 : 1);
          table_window::LoadGifResourceInto(f.Speak[row.seat], g_asBonusBubbleGif.at(entry));
          f.Speak[row.seat].ZOrder(0);
          f.Speak[row.seat].SetVisible(true);
        });
        if (!Pause(kBonusBubblePauseMs)) return false;
      }
    }
    HideBubbles();
    return true;
  }

  void PlaceAnimation(int r) {
    auto& player = table_window::MainForm->bombPlayer;
    const double sx = g_fScaleX, sy = g_fScaleY;
    // At a scale of 1 or more the side seats take fixed positions, while the top and bottom seats
    // still scale.
    const bool full = sx >= 1.0;
    switch (r) {
      case 0:
        player.SetLeft(full ? 450 * sx - 10 : 450 * sx);
        player.SetTop(full ? 560 * sy : 550 * sy);
        break;
      case 1:
        player.SetLeft(full ? 70 : 110 * sx + 4.5);
        player.SetTop(full ? 355 : 355 * sy);
        break;
      case 2:
        player.SetLeft(full ? 450 * sx - 10 : 450 * sx);
        player.SetTop(full ? 140 * sy : 130 * sy);
        break;
      default:
        player.SetLeft(full ? 760 : 790 * sx - 10);
        player.SetTop(full ? 355 : 355 * sy);
        break;
    }
  }

  // The picture of the frame's animation, 0 for none. A special-hand value
  // past the two known ones shows nothing, but keeps its pause.
  static int16_t AnimationOf(const SettlementReading& row, bool& pause) {
    // Example: specialHand 0 with 13 cards left gives the taxi picture and a pause, while 5 cards
    // left gives neither.
    pause = true;
    if (row.specialHand == 1) return kSixPairsGif;
    if (row.specialHand == 2) return kThirteenSinglesGif;
    if (row.specialHand > 2) return 0;
    if (row.cardsLeft == 13) return kTaxiGif;
    if (row.cardsLeft == 12) return kTricycleGif;
    pause = false;
    return 0;
  }

  bool ShowSpecialHands() {
    auto& player = table_window::MainForm->bombPlayer;
    for (const SettlementReading& row : m_rows) {
      Step("animation place", [&] { PlaceAnimation(row.seat); });
      bool pause = false;
      const int16_t gif = AnimationOf(row, pause);
      if (!pause) continue;
      Step("animation", [&] {
        player.SetVisible(false);
        player.SetStretch(1);
        player.SetWidth(120 * g_fScaleX);
        player.SetHeight(120 * g_fScaleY);
        // Only frames without a special hand play a voice: 13 cards left picks the taxi voice,
        // otherwise mamu.wav.
        if (row.specialHand == 0 && g_bVoiceOn) {
          const QString voice =
              row.cardsLeft == 13 ? QStringLiteral("v00301309.wav") : QStringLiteral("mamu.wav");
          table_window::PlaySoundOnChannel2(g_sVoiceDir + voice, row.seat);
        }
        // A special-hand value past 2 stops here with the player hidden, yet the pause below still
        // runs.
        if (gif == 0) return;
        player.LoadAnimatedGIF_Array(table_window::ReadGifResource(gif));
        player.Setloops(1);
        player.ZOrder(0);
        player.SetVisible(true);
      });
      if (!Pause(kSpecialHandPauseMs)) return false;
    }
    Step("animation end", [&] {
      if (player.Visible()) player.SetVisible(false);
    });
    return !TableLeft();
  }

  void CloseHand() {
    // The counter is raised before the history row and the record use it, so both carry this
    // hand's number.
    ++g_nHandCount;
    Step("hand number",
         [&] { Hero->Num.AddItem(table_window::PadLeftSpaces(QString::number(g_nHandCount), 12)); });
    // Resets the count so the next settlement frame starts a new set of four.
    g_nSettleFrameCount = 0;
    for (int k = 0; k < kSeatCount; ++k) {
      Step("score board seat", [&] {
        Score->ID[k].SetCaption(g_atSeatInfo[k].name);
        if (!g_atSeatInfo[k].picIndex.isEmpty())
          table_window::LoadGifResourceInto(Score->Tou[k],
                                            g_asAvatarGif.at(g_atSeatInfo[k].picIndex.toInt()));
      });
    }
    // The board is filled either way but stays hidden while g_bBossKeyHidden is set.
    if (!g_bBossKeyHidden) Score->show();
    table_window::SetSystemMessageLine(0, QStringLiteral("请点击【继续】按钮继续游戏！"));
    // Unlocks the ready button and clears the hand flags so the next hand can be started.
    g_abAnNiuLocked[kReadyButton] = false;
    g_bHandInProgress = false;
    g_bTableReset = false;
    table_window::SetSystemMessageLine(1, QStringLiteral("游戏将在15秒内开始"));
    g_bResultPending = false;
    // Spectators get no ready countdown.
    if (!g_bSpectator) {
      g_vWaitClockOn = true;
      // Stepped now: the green 12 stays a whole second before the first step.
      g_vWaitClockLast = platform::CurrentHost().SecondsSinceMidnight();
      g_nCountdown = kReadyCountdownSeconds;
      table_window::ShowClockCountdown(kReadyCountdownSeconds, kCountdownGreen);
    }
    if (g_bSystemSoundOn) {
      Step("hand-end sound", [&] {
        table_window::PlaySoundFile(
            platform::CurrentHost().ProgramFolder() + QStringLiteral("/../common/pk/sys150.wav"), false);
        table_window::SetSoundVolume(table_window::kFullVolume);
      });
    }
    // Saved last, once the board and the counters hold this hand's final state.
    Step("hand record", [&] { SaveHandRecord(g_nHandCount); });
  }

  std::array<MessageFrame, 4> m_frames;
  std::array<SettlementReading, 4> m_rows;
  uint32_t m_roomStake;
  uint32_t m_generation;
};

}  // namespace

void ForgetSettlementFrames() {
  // Drops both the partial set and any queued frames.
  g_nSettleFrameCount = 0;
  g_abyKeptSettleFrames.clear();
}

void ShowSettlement(const MessageFrame& frame) {
  // A call made from inside a running display's pause only queues the frame.
  if (g_bSettlementShowing) {
    g_abyKeptSettleFrames.push_back(frame);
    return;
  }
  g_abySettleFrames[g_nSettleFrameCount] = frame;
  ++g_nSettleFrameCount;
  if (g_nSettleFrameCount < 4) return;
  {
    // The room stake comes from the frame that completed the set. The display is scoped so that
    // its destructor clears the showing flag before the queued frames are replayed.
    SettlementDisplay display(g_abySettleFrames, frame.U32BE(wire::kRoomStake));
    display.Run();
  }
  // Queued frames are replayed in arrival order through the same path, so the fourth of them
  // starts another display.
  while (!g_abyKeptSettleFrames.empty() && !g_bSettlementShowing) {
    const MessageFrame next = g_abyKeptSettleFrames.front();
    g_abyKeptSettleFrames.erase(g_abyKeptSettleFrames.begin());
    ShowSettlement(next);
  }
}

}  // namespace settlement
