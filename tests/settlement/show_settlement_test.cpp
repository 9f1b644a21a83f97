/*
 * Tests ShowSettlement. It buffers the four seats' result frames and, on the fourth, plays the
 * hand's closing display. It then fills the record windows, writes the hand record, updates gold
 * and starts the wait clock. The display runs in stages on the host's virtual clock: speech
 * pictures for special cards, an animation for a special hand, then the cards turned face up.
 * host.After injects events at chosen moments, so a test can leave the table, send a frame or take
 * a snapshot mid-display.
 */
#include "settlement/show_settlement.h"

#include <QDir>

#include "settlement_test.h"
#include "table_view/show_play.h"

using namespace settlement;
using namespace shared;

namespace {

class Settlement : public testsupport::SettlementTest {
 protected:
  void SetUp() override {
    SettlementTest::SetUp();
    // The deal gave every seat's slots their pictures.
    for (SeatHand& hand : g_atSeatHand)
      for (int k = 0; k < 13; ++k) hand.cards[k].imageIndex = static_cast<int16_t>(k);
  }
  // The hand of the tests: the own seat went out; the left seat holds 天的
  // and 一枝花 with 5 cards; the top seat 7 cards; the right seat 13 (的士).
  std::array<SettlementFields, 4> Hand() {
    // Every seat gets the same 13 card codes: spades of ranks 3 to 15.
    std::array<SettlementFields, 4> h = {Winner(0, 60), Loser(1, 5, 20), Loser(2, 7, 20), Loser(3, 13, 20)};
    h[1].tianDe = h[1].yiZhiHua = 1;
    for (auto& f : h)
      for (int k = 0; k < 13; ++k) f.cards[k] = MakeCardCode(3 + k, kSpades);
    return h;
  }
  void Deliver(const std::array<SettlementFields, 4>& hand) {
    for (const auto& f : hand) ShowSettlement(BuildSettlement(f));
  }
  // A leave of the table as the tear-down makes it.
  static void LeaveTable() {
    // The generation bump tells a display waiting in a pause that its table is gone. Forgetting
    // the frames empties the buffered set.
    ++g_nTableGeneration;
    ForgetSettlementFrames();
  }
  void ExpectNothingClosed() {
    // Every trace of a closed hand must be absent: the count, the history rows, the board, the
    // clock, the file, the frame buffer and the showing flag.
    EXPECT_EQ(g_nHandCount, 0);
    EXPECT_EQ(Hero->Num.ListCount(), 0);
    EXPECT_EQ(Hero->Grade[0].ListCount(), 0);
    EXPECT_FALSE(Score->isVisible());
    EXPECT_FALSE(g_vWaitClockOn);
    EXPECT_TRUE(FileBytes().isEmpty());
    EXPECT_EQ(g_nSettleFrameCount, 0);
    EXPECT_FALSE(g_bSettlementShowing);
  }
};

}  // namespace

TEST_F(Settlement, ThreeFramesWaitAndTheFourthClosesTheHand) {
  const auto hand = Hand();
  g_bResultPending = g_bHandInProgress = g_bTableReset = true;
  g_abAnNiuLocked[2] = true;
  // Three frames only buffer them: no time passes on the host clock and the board stays empty.
  for (int i = 0; i < 3; ++i) ShowSettlement(BuildSettlement(hand[i]));
  EXPECT_EQ(g_nSettleFrameCount, 3);
  EXPECT_EQ(host.ElapsedMs(), 0u);
  EXPECT_EQ(Score->State[0].ListCount(), 0);

  ShowSettlement(BuildSettlement(hand[3]));
  EXPECT_EQ(g_nSettleFrameCount, 0);
  EXPECT_EQ(g_nHandCount, 1);
  // The hand number is right-aligned in 12 characters.
  EXPECT_EQ(Hero->Num.List(0), QStringLiteral("           1"));
  EXPECT_TRUE(Score->isVisible());
  EXPECT_EQ(Score->ID[2].Caption(), QStringLiteral("West"));
  EXPECT_EQ(Score->Tou[1].PictureResource(), 243);
  EXPECT_EQ(form->Sysmsg[0].List(0), QStringLiteral("请点击【继续】按钮继续游戏！"));
  EXPECT_EQ(form->Sysmsg[1].List(0), QStringLiteral("游戏将在15秒内开始"));
  EXPECT_FALSE(g_abAnNiuLocked[2]);
  EXPECT_FALSE(g_bHandInProgress || g_bTableReset || g_bResultPending);
  EXPECT_TRUE(g_vWaitClockOn);
  EXPECT_EQ(g_nCountdown, 12);
  EXPECT_EQ(form->Number.Caption(), QStringLiteral("12"));
  EXPECT_EQ(form->Number.ForeColor(), 0x00FF00u);
  EXPECT_TRUE(form->Number.Visible() && form->Time_Img.Visible());
  EXPECT_TRUE(Sounds().contains(QStringLiteral("sys150.wav@main")));
  EXPECT_TRUE(FileBytes().startsWith("[juNum:1]"));
  // Seat 0's gold is 5000 + 60.
  EXPECT_EQ(g_atUserInfo[0].gold, 5060);
}

TEST_F(Settlement, StageByStageOnTheClock) {
  struct Snapshot {
    bool speakShown;
    int speakPicture;
    bool animationShown;
    double animationLeft, animationTop;
  };
  std::vector<Snapshot> snaps;
  // The snapshot records speech and animation state. The three times fall in the first speech
  // stage, the second speech stage and the animation.
  auto snap = [&] {
    snaps.push_back({form->Speak[1].Visible(), form->Speak[1].PictureResource(), form->bombPlayer.Visible(),
                     form->bombPlayer.Left(), form->bombPlayer.Top()});
  };
  for (int t : {600, 1800, 3000}) host.After(t, snap);
  Deliver(Hand());
  ASSERT_EQ(snaps.size(), 3u);
  EXPECT_TRUE(snaps[0].speakShown);
  EXPECT_EQ(snaps[0].speakPicture, 898);  // 天的, left seat, green table
  EXPECT_EQ(snaps[1].speakPicture, 916);  // 一枝花
  EXPECT_FALSE(snaps[2].speakShown);
  EXPECT_TRUE(snaps[2].animationShown);  // 的士 for the right seat
  EXPECT_EQ(snaps[2].animationLeft, 760);
  EXPECT_EQ(snaps[2].animationTop, 355);
  // Two 1200 ms speech stages and one 2000 ms animation make at least 4400 ms.
  EXPECT_GE(host.ElapsedMs(), 2u * 1200 + 2000);
  EXPECT_FALSE(form->bombPlayer.Visible());
  EXPECT_TRUE(Sounds().contains(QStringLiteral("v00301309.wav@ch3")));
  // The cards face up: held ones full size, played ones small.
  EXPECT_EQ(g_atSeatHand[3].cardCount, 13);
  EXPECT_TRUE(form->cardImage3[12].Visible());
  EXPECT_FALSE(form->SmallcardImage3[0].Visible());
  EXPECT_EQ(g_atSeatHand[0].cardCount, 0);
  EXPECT_TRUE(form->SmallcardImage0[12].Visible());
  EXPECT_TRUE(form->SmallcardImage2[5].Visible());
  EXPECT_FALSE(form->SmallcardImage2[6].Visible());
}

TEST_F(Settlement, ALeaveInAnyPauseStopsTheDisplay) {
  for (int t : {600, 1800, 3000}) {
    SCOPED_TRACE(t);
    // The leave lands in the first speech pause, then the second, then the animation. Each time
    // the hand must not close.
    host.After(t, LeaveTable);
    Deliver(Hand());
    ExpectNothingClosed();
  }
}

TEST_F(Settlement, AFrameDuringTheDisplayStartsTheNextSet) {
  const auto next = BuildSettlement(Loser(2, 3, 9));
  // At 100 ms, during the first stage, a frame of the next set arrives. It becomes frame 0 of a
  // new set once the current hand closes.
  host.After(100, [&] { ShowSettlement(next); });
  Deliver(Hand());
  EXPECT_EQ(g_nHandCount, 1);
  EXPECT_EQ(g_nSettleFrameCount, 1);
  EXPECT_EQ(g_abySettleFrames[0], next);
}

TEST_F(Settlement, TheDealStartsTheCountAgain) {
  auto stale = Hand();
  // Stake 7 marks the stale frames, so any that survived would show in row 0 of a board list.
  for (auto& f : stale) f.roomStake = 7;
  ShowSettlement(BuildSettlement(stale[0]));
  ShowSettlement(BuildSettlement(stale[1]));
  ForgetSettlementFrames();
  Deliver(Hand());
  EXPECT_EQ(g_nHandCount, 1);
  for (int r = 0; r < 4; ++r) EXPECT_EQ(Score->State[r].List(0), QStringLiteral("房间底金：100")) << r;
  EXPECT_EQ(Hero->Grade[1].ListCount(), 1);
}

TEST_F(Settlement, OddFramesKeepTheRestOfTheDisplay) {
  auto hand = Hand();
  hand[2].cardsLeft = 40;   // past a hand: its face-up steps are skipped
  hand[1].specialHand = 3;  // unknown: no animation, the pause stays
  hand[1].tianDe = hand[1].yiZhiHua = 0;
  g_atSeatHand[2].cardCount = 4;
  bool shown = true;
  // The sample at 1000 ms falls inside the unknown special hand's pause.
  host.After(1000, [&] { shown = form->bombPlayer.Visible(); });
  Deliver(hand);
  EXPECT_FALSE(shown);
  // The display still lasts at least two 2000 ms pauses.
  EXPECT_GE(host.ElapsedMs(), 2u * 2000);
  // Seat 2's count stays 4 because its face-up steps were skipped.
  EXPECT_EQ(g_atSeatHand[2].cardCount, 4);
  EXPECT_EQ(g_nHandCount, 1);
  EXPECT_EQ(Hero->Grade[2].ListCount(), 1);
}

// An opponent landlord holds 15 cards, so its plays reach its fourteenth and
// fifteenth pictures; when its last play takes it out, the settlement clears
// every picture of that play.
TEST_F(Settlement, TheLandlordsLastPlayLeavesTheTable) {
  const struct {
    const char* name;
    std::vector<int> plays;  // card counts, the last one empties the hand
  } cases[] = {
      {"fifteen cards in one play", {15}},
      {"a last play of fourteen cards", {1, 14}},
      {"a last play of the fourteenth and fifteenth cards", {13, 2}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    table_view::ResetTableForNewHand();
    table_view::ResetSeatHands();
    SeatHand& landlord = g_atSeatHand[1];
    // The 15 slots go past the other seats' 13, so the plays reach pictures 13 and 14.
    landlord.cardCount = 15;
    for (int k = 0; k < kHandSlots; ++k) landlord.cards[k].imageIndex = static_cast<int16_t>(k);
    for (int n : c.plays) {
      std::vector<CardCode> cards;
      // The ranks cycle through 13 values, so a play longer than 13 cards repeats ranks.
      for (int j = 0; j < n; ++j) cards.push_back(MakeCardCode(3 + j % 13, kHearts));
      table_view::ShowPlay(PlayFrame(kSeatBit[1], ComboSingle, cards));
    }
    // The last play emptied the hand, so seat 1 is the seat out, and its fifteenth picture is on
    // the table.
    ASSERT_EQ(g_nOutSeat, 1);
    ASSERT_TRUE(form->cardImage1[14].Visible());

    std::array<SettlementFields, 4> hand = {Loser(0, 5, 20), Winner(1, 60), Loser(2, 7, 20), Loser(3, 4, 20)};
    for (auto& f : hand)
      for (int k = 0; k < 13; ++k) f.cards[k] = MakeCardCode(3 + k, kSpades);
    Deliver(hand);
    for (int k = 0; k < kHandSlots; ++k) EXPECT_FALSE(form->cardImage1[k].Visible()) << "picture " << k;
  }
}

TEST_F(Settlement, TheBossKeyAndASpectator) {
  // With the boss key hiding the window, the board is filled but not shown, and the wait clock
  // still starts.
  g_bBossKeyHidden = true;
  Deliver(Hand());
  EXPECT_FALSE(Score->isVisible());
  EXPECT_GT(Score->State[0].ListCount(), 0);
  EXPECT_TRUE(g_vWaitClockOn);

  g_bBossKeyHidden = false;
  g_vWaitClockOn = false;
  // A spectator with system sounds off gets no wait clock, but the button lock is still cleared
  // and the message shown. The file now holds a second hand.
  g_bSpectator = true;
  g_bSystemSoundOn = false;
  Deliver(Hand());
  EXPECT_FALSE(g_vWaitClockOn);
  EXPECT_FALSE(g_abAnNiuLocked[2]);
  EXPECT_EQ(form->Sysmsg[1].List(0), QStringLiteral("游戏将在15秒内开始"));
  EXPECT_TRUE(FileBytes().contains("[juNum:2]"));
}

TEST_F(Settlement, TheScoreBoardRendered) {
  Deliver(Hand());
  // The images go to TC_RENDER_DIR to be looked at; only the score board's size is checked.
  QDir().mkpath(QStringLiteral(TC_RENDER_DIR));
  ASSERT_TRUE(Score->grab().save(QStringLiteral(TC_RENDER_DIR "/settlement-score.png")));
  ASSERT_TRUE(Hero->grab().save(QStringLiteral(TC_RENDER_DIR "/settlement-hero.png")));
  ASSERT_TRUE(form->grab().save(QStringLiteral(TC_RENDER_DIR "/settlement-table.png")));
  for (int i = 0; i < 9; ++i) Information->Inf[i].SetCaption(QStringLiteral("值 %1").arg(i));
  ASSERT_TRUE(Information->grab().save(QStringLiteral(TC_RENDER_DIR "/settlement-information.png")));
  EXPECT_EQ(Score->grab().size(), QSize(615, 429));
}
