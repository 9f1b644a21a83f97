#include "items/treasure_boxes.h"

#include "items/prize_countup.h"
#include "items/result_frames.h"
#include "items_test.h"

using namespace items;
using namespace shared;

namespace {

class TreasureBoxes : public testsupport::ItemsTest {
 protected:
  void SetUp() override {
    ItemsTest::SetUp();
    StartPlugIn(true);
  }
  struct Prize {
    int seat;
    double amount;
    const char* name;
    const char* extra = "";
  };
  // The prize message came and the plug-in answers with these prizes; the
  // hand's four result frames wait; one pump tick starts the phase.
  void StartPhase(std::initializer_list<Prize> prizes, int frames = 4) {
    for (const Prize& p : prizes) {
      plugin->amounts[p.seat] = p.amount;
      plugin->lines[0][p.seat] = p.name;
      plugin->lines[1][p.seat] = p.extra;
    }
    plugin->scoreReady = 1;
    g_bPrizeMsgReceived = true;
    const MessageFrame hand[] = {BuildSettlement(Winner(0, 60)), BuildSettlement(Loser(1, 5, 20)),
                                 BuildSettlement(Loser(2, 7, 20)), BuildSettlement(Loser(3, 9, 20))};
    for (int k = 0; k < frames; ++k) KeepResultFrame(hand[k]);
    RunItemSteps();
  }
  // One pump tick: the item steps, then 50 ms on the clock.
  void PumpTicks(int n) {
    for (int i = 0; i < n; ++i) {
      RunItemSteps();
      host.Advance(50);
    }
  }
  std::vector<int> VisibleBoxes() const {
    std::vector<int> out;
    for (int k = 0; k < 15; ++k)
      if (form->ImgProp.Exists(k) && form->ImgProp[k].Visible()) out.push_back(k);
    return out;
  }
  QString Caption() const { return form->LbProp.Caption(); }
  // Runs TimerProp until the count-up's last step has handed the result over.
  void CountUpToTheEnd() {
    for (int i = 0; i < 1000 && g_bPrizeCounting; ++i) Elapse(10);
  }
};

}  // namespace

TEST_F(TreasureBoxes, WithoutAPrizeLineTheSettlementTakesTheHandAtOnce) {
  StartPhase({});
  EXPECT_EQ(g_nHandCount, 1);
  EXPECT_TRUE(VisibleBoxes().empty());
  EXPECT_FALSE(g_bBoxSelecting);
  EXPECT_FALSE(g_bBoxPhaseOn);
  EXPECT_EQ(Calls("InitShowNext"), std::vector<std::string>(4, "InitShowNext 0"));
}

TEST_F(TreasureBoxes, TheOwnPrizeCountsDownAndOpensABoxOfTheOwnRowAtZero) {
  StartPhase({{0, 500, "ab"}});
  EXPECT_EQ(VisibleBoxes(), (std::vector<int>{0, 1, 2, 3, 4}));
  EXPECT_TRUE(form->ImgProp[2].Enabled());
  EXPECT_EQ(Caption(), QStringLiteral("请选择一个宝箱打开\r\n5"));
  EXPECT_EQ(form->LbProp.Width(), 252);
  QStringList seen;
  for (int second = 0; second < 4; ++second) {
    PumpTicks(20);
    seen << Caption().section(QStringLiteral("\r\n"), 1);
  }
  EXPECT_EQ(seen, (QStringList{"4", "3", "2", "1"}));
  EXPECT_EQ(g_anBoxPick[0], -1);
  PumpTicks(20);  // at 0 a box opens and the label turns to the count-up
  EXPECT_FALSE(g_bBoxSelecting);
  EXPECT_GE(g_anBoxPick[0], 0);
  EXPECT_LE(g_anBoxPick[0], 4);
  EXPECT_TRUE(VisibleBoxes().empty());
  EXPECT_EQ(Calls("ShowGif"), std::vector<std::string>{"ShowGif 1 1"});
  EXPECT_TRUE(g_bPrizeCounting);
}

TEST_F(TreasureBoxes, AClickOpensThatBoxAndASecondClickChangesNothing) {
  StartPhase({{0, 500, "ab"}});
  PumpTicks(40);
  ImgProp_Click(3);
  // Box 3 flew to the centre and went; the rest of the row went with it.
  EXPECT_EQ(form->ImgProp[3].Left(), 450 - 25);
  EXPECT_EQ(form->ImgProp[3].Top(), 350 - 20);
  EXPECT_TRUE(VisibleBoxes().empty());
  EXPECT_EQ(g_anBoxPick[0], 3);
  ImgProp_Click(1);
  EXPECT_EQ(g_anBoxPick[0], 3);
  EXPECT_EQ(Calls("ShowGif 1 1").size(), 1u);
  PumpTicks(20);  // the countdown sees the choice at its next second
  EXPECT_FALSE(g_bBoxSelecting);
}

TEST_F(TreasureBoxes, OtherWinnersGetARowEachThatOpensAfterThreeSeconds) {
  StartPhase({{1, 200, "西"}, {3, 100, "北"}});
  EXPECT_EQ(VisibleBoxes(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
  EXPECT_FALSE(form->ImgProp[0].Enabled());
  EXPECT_EQ(Caption(), QStringLiteral("请等待其他玩家打开宝箱\r\n5"));
  EXPECT_EQ(form->LbProp.Width(), 308);
  EXPECT_GE(g_anBoxPick[1], 0);
  EXPECT_LE(g_anBoxPick[1], 4);
  EXPECT_GE(g_anBoxPick[3], 5);
  EXPECT_LE(g_anBoxPick[3], 9);
  EXPECT_EQ(g_anBoxPick[0], -1);
  PumpTicks(40);
  EXPECT_EQ(Caption(), QStringLiteral("请等待玩家打开宝箱\r\n3"));
  EXPECT_TRUE(g_bBoxSelecting);
  PumpTicks(20);
  EXPECT_FALSE(g_bBoxSelecting);
  EXPECT_TRUE(g_bPrizeCounting);

  CountUpToTheEnd();
  // The prizes rest on the targets of seats 1 and 3.
  const auto& one = form->ImgProp[g_anBoxPick[1]];
  const auto& three = form->ImgProp[g_anBoxPick[3]];
  EXPECT_TRUE(one.Visible());
  EXPECT_EQ(one.Left(), 300);
  EXPECT_EQ(one.Top(), 400);
  EXPECT_EQ(three.Left(), 700);
  EXPECT_EQ(three.Top(), 200);
  EXPECT_EQ(g_nHandCount, 1);
}

TEST_F(TreasureBoxes, ThePrizesCountUpStepByStepOnTheTimer) {
  StartPhase({{0, 1500, "ab"}, {2, 80, "xyz"}});
  ImgProp_Click(0);
  const auto& label = form->LbProp;
  EXPECT_EQ(label.Width(), 154);
  EXPECT_EQ(label.Height(), 120);
  EXPECT_EQ(label.Left(), 450 - 77);
  EXPECT_EQ(label.ForeColor(), 0xFFu);
  QStringList steps;
  for (int step = 1; step <= 10; ++step) {
    Elapse(100);
    steps << Caption();
  }
  EXPECT_EQ(steps[0], QStringLiteral("ab   0金币\r\nxyz   0金币"));
  EXPECT_EQ(steps[1], QStringLiteral("ab 150金币\r\nxyz   8金币"));
  EXPECT_EQ(steps[8], QStringLiteral("ab1200金币\r\nxyz  64金币"));
  EXPECT_EQ(steps[9], QStringLiteral("ab1500金币\r\nxyz  80金币"));
  EXPECT_FALSE(g_bPrizeCounting);
  EXPECT_FALSE(form->TimerProp.Enabled());
  const auto& history = chat::Talk->Text1;
  ASSERT_GE(history.ListCount(), 2);
  EXPECT_EQ(history.List(history.ListCount() - 2), QStringLiteral("ab1500金币"));
  EXPECT_EQ(history.List(history.ListCount() - 1), QStringLiteral("xyz  80金币"));
  EXPECT_EQ(Calls("ShowGif"), (std::vector<std::string>{"ShowGif 1 1", "ShowGif 1 0"}));
  // The prize flew to the own seat, then the hand settled.
  EXPECT_EQ(form->ImgProp[0].Left(), 100);
  EXPECT_EQ(form->ImgProp[0].Top(), 500);
  EXPECT_EQ(g_nHandCount, 1);
}

TEST_F(TreasureBoxes, OneStepOrFewerShowsTheFinalAmountsOnTheFirstTick) {
  for (int16_t steps : {1, 0, -3}) {
    SCOPED_TRACE(steps);
    ShutdownProps(0);
    plugin->layout.count_timing[1] = steps;
    StartPlugIn(true);
    StartPhase({{0, 1500, "ab"}});
    ImgProp_Click(1);
    EXPECT_EQ(g_nPrizeSteps, 1);
    Elapse(100);
    EXPECT_EQ(Caption(), QStringLiteral("ab1500金币"));
    EXPECT_FALSE(g_bPrizeCounting);
  }
}

TEST_F(TreasureBoxes, ExtraTextAddsItsPartsAsLinesAtTheFinalStepOnly) {
  StartPhase({{0, 1500, "ab", "宝石一颗|经验十点"}});
  ImgProp_Click(4);
  EXPECT_EQ(form->LbProp.Height(), 120);  // 2 + 2 lines
  Elapse(100);
  EXPECT_EQ(Caption(), QStringLiteral("ab   0金币"));
  CountUpToTheEnd();
  EXPECT_EQ(Caption(), QStringLiteral("ab1500金币\r\n宝石一颗\r\n经验十点"));
  QStringList history;
  for (int k = 0; k < chat::Talk->Text1.ListCount(); ++k) history << chat::Talk->Text1.List(k);
  EXPECT_TRUE(history.contains(QStringLiteral("宝石一颗")));
  EXPECT_TRUE(history.contains(QStringLiteral("经验十点")));
}

TEST_F(TreasureBoxes, TheHandsFramesWaitForTheLastStepOfThePhase) {
  StartPhase({{0, 500, "ab"}}, 3);
  KeepResultFrame(BuildSettlement(Loser(3, 9, 20)));  // the hand's last frame comes during the phase
  PumpTicks(5);
  EXPECT_EQ(g_nSettleFrameCount, 0);
  EXPECT_TRUE(g_bScoreInfoPending);
  ImgProp_Click(2);
  Elapse(500);
  EXPECT_EQ(g_nSettleFrameCount, 0);
  CountUpToTheEnd();
  EXPECT_EQ(g_nHandCount, 1);
  EXPECT_EQ(g_abySettleFrames[3][6], 8);
  EXPECT_EQ(Calls("InitShowNext"), std::vector<std::string>(4, "InitShowNext 0"));
  EXPECT_FALSE(g_bBoxPhaseOn);
}

TEST_F(TreasureBoxes, AStopDuringAFlightHidesThePicturesAndEndsThePhase) {
  StartPhase({{0, 500, "ab"}});
  host.After(60, [] { ShutdownProps(0); });
  ImgProp_Click(3);
  ASSERT_TRUE(form->ImgProp.Exists(3));  // hidden under the flight, not unloaded
  EXPECT_FALSE(form->ImgProp[3].Visible());
  EXPECT_FALSE(g_bPrizeCounting);
  EXPECT_FALSE(form->TimerProp.Enabled());
  EXPECT_TRUE(Calls("ShowGif").empty());
  EXPECT_EQ(g_nHandCount, 1);  // the stop handed the hand to the settlement
}

TEST_F(TreasureBoxes, AClickOutsideTheBoxStateClearsTheBoxes) {
  StartPhase({{0, 500, "ab"}});
  g_nItemDllState = 1;
  ImgProp_Click(2);
  EXPECT_FALSE(form->ImgProp.Exists(1));
  EXPECT_FALSE(form->ImgProp[0].Visible());
  EXPECT_FALSE(form->ImgProp[0].Enabled());
  EXPECT_EQ(g_anBoxPick[0], -1);
}

TEST_F(TreasureBoxes, AStopDuringThePrizeFlightsFliesNoFurtherPrize) {
  StartPhase({{1, 200, "西"}, {3, 100, "北"}});
  PumpTicks(60);
  ASSERT_TRUE(g_bPrizeCounting);
  // Up to the step before the last: the last one comes a step interval later
  // and flies seat 1's prize first; the stop comes during that flight.
  for (int i = 0; i < 1000 && g_nPrizeStep < g_nPrizeSteps - 1; ++i) Elapse(10);
  host.After(150, [] { ShutdownProps(0); });
  Elapse(500);
  EXPECT_EQ(g_nItemDllState, 0);
  EXPECT_TRUE(VisibleBoxes().empty());  // seat 3's prize stays where the stop left it: hidden
  EXPECT_EQ(g_nHandCount, 1);
}
