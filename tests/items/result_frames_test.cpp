#include "items/result_frames.h"

#include "items_test.h"
#include "settlement/show_settlement.h"

using namespace items;
using namespace shared;

namespace {

class ResultFrames : public testsupport::ItemsTest {
 protected:
  // The four result frames of a hand, seats 0..3 in order.
  std::array<MessageFrame, 4> Hand() const {
    return {BuildSettlement(Winner(0, 60)), BuildSettlement(Loser(1, 5, 20)),
            BuildSettlement(Loser(2, 7, 20)), BuildSettlement(Loser(3, 9, 20))};
  }
  // What the dispatcher does with a result frame while the plug-in is up.
  static void Arrive(const MessageFrame& frame) {
    InitShowEnd();
    KeepResultFrame(frame);
  }
  // The settlement's rows so far, by the seat bit of each.
  static std::vector<int> SettledSeatBits() {
    std::vector<int> bits;
    for (int k = 0; k < g_nSettleFrameCount; ++k) bits.push_back(g_abySettleFrames[k][6]);
    return bits;
  }
};

}  // namespace

TEST_F(ResultFrames, WithoutAPrizeMessageEachFrameSettlesOnItsOwnTick) {
  StartPlugIn(false);
  const auto hand = Hand();
  for (int k = 0; k < 3; ++k) {
    Arrive(hand[k]);
    RunItemSteps();
    EXPECT_EQ(g_nSettleFrameCount, k + 1);
    EXPECT_FALSE(g_bScoreInfoPending);
  }
  Arrive(hand[3]);
  RunItemSteps();
  EXPECT_EQ(g_nHandCount, 1);  // the fourth ran the display
  EXPECT_EQ(Calls("InitShowNext"), std::vector<std::string>(4, "InitShowNext 0"));
  EXPECT_TRUE(Calls("GetScoreInfo").empty());
}

TEST_F(ResultFrames, WithAPrizeMessageAllFramesWaitForThePrizesAndSettleInOrder) {
  StartPlugIn(false);
  const auto hand = Hand();
  g_bPrizeMsgReceived = true;
  for (int k : {2, 0, 3}) Arrive(hand[k]);
  RunItemSteps();
  RunItemSteps();
  EXPECT_EQ(g_nSettleFrameCount, 0);
  EXPECT_EQ(Calls("GetScoreInfo").size(), 2u);  // asked once a tick

  Arrive(hand[1]);
  plugin->scoreReady = 1;
  plugin->amounts = {0, 300, 0, 0};
  RunItemSteps();
  // All four reached the settlement, in order of arrival, each followed by InitShowNext(false).
  EXPECT_EQ(g_nHandCount, 1);
  EXPECT_EQ(SettledSeatBits(), std::vector<int>{});  // the display set the count back
  EXPECT_EQ(g_abySettleFrames[0][6], 4);
  EXPECT_EQ(g_abySettleFrames[1][6], 1);
  EXPECT_EQ(g_abySettleFrames[2][6], 8);
  EXPECT_EQ(g_abySettleFrames[3][6], 2);
  EXPECT_EQ(Calls("InitShowNext"), std::vector<std::string>(4, "InitShowNext 0"));
  EXPECT_FALSE(g_bPrizeMsgReceived);
  EXPECT_FALSE(g_bScoreInfoPending);
  EXPECT_EQ(g_adPrizeAmount[1], 300);
}

TEST_F(ResultFrames, AStopThatIsNoLeaveHandsTheWaitingFramesToTheSettlementAtOnce) {
  StartPlugIn();
  const auto hand = Hand();
  g_bPrizeMsgReceived = true;
  Arrive(hand[0]);
  Arrive(hand[1]);
  RunItemSteps();
  ASSERT_EQ(g_nSettleFrameCount, 0);

  ShutdownProps(0);  // the reconnect gave up, or a user was refused
  EXPECT_EQ(SettledSeatBits(), (std::vector<int>{1, 2}));
  EXPECT_EQ(g_nItemDllState, 0);
  EXPECT_FALSE(g_bScoreInfoPending);
  EXPECT_EQ(Calls("InitExit"), std::vector<std::string>{"InitExit 0"});
  EXPECT_TRUE(Calls("InitShowNext").empty());  // the plug-in is down
}

TEST_F(ResultFrames, LeavingTheTableOrTheDealDropsTheWaitingFrames) {
  for (const char* road : {"leave", "deal"}) {
    SCOPED_TRACE(road);
    StartPlugIn();
    g_bPrizeMsgReceived = true;
    Arrive(Hand()[0]);
    ForgetResultFrames();
    if (std::string(road) == "leave") ShutdownProps(0);
    EXPECT_TRUE(g_abyItemResultFrames.empty());
    EXPECT_FALSE(g_bScoreInfoPending);
    RunItemSteps();
    EXPECT_EQ(g_nSettleFrameCount, 0);
    ShutdownProps(0);
  }
}

TEST_F(ResultFrames, APlugInThatFailsMidHandLeavesItsFramesToTheSettlement) {
  StartPlugIn();
  g_bPrizeMsgReceived = true;
  Arrive(Hand()[0]);
  Arrive(Hand()[1]);
  plugin->failMember = "GetScoreInfo";
  RunItemSteps();
  ASSERT_EQ(g_nItemDllState, -1);
  EXPECT_FALSE(g_bItemPumpOn);
  RunItemSteps();  // the next tick
  EXPECT_EQ(SettledSeatBits(), (std::vector<int>{1, 2}));
}

// A C++ plug-in whose member throws, a standard exception or anything else.
class ResultFramesWithAThrowingPlugIn : public ResultFrames, public ::testing::WithParamInterface<bool> {};

TEST_P(ResultFramesWithAThrowingPlugIn, ThePlugInIsShutDownAndTheHandSettles) {
  StartPlugIn();
  g_bPrizeMsgReceived = true;
  for (const auto& frame : Hand()) Arrive(frame);
  plugin->throwMember = "GetScoreInfo";
  plugin->throwNonStandard = GetParam();
  EXPECT_NO_THROW(RunItemSteps());
  ASSERT_EQ(g_nItemDllState, -1);
  EXPECT_FALSE(g_bItemPumpOn);
  EXPECT_EQ(plugin->objects, 0);
  plugin->calls.clear();
  EXPECT_NO_THROW(RunItemSteps());  // the next tick
  EXPECT_EQ(g_nHandCount, 1);
  EXPECT_TRUE(g_abyItemResultFrames.empty());
  // Later calls do not reach it.
  InitShowEnd();
  InitShowNext(true);
  EXPECT_TRUE(plugin->calls.empty());
}

INSTANTIATE_TEST_SUITE_P(Exceptions, ResultFramesWithAThrowingPlugIn, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "AnInt" : "AStdException"; });

TEST_F(ResultFrames, AStateDroppedByAUserFrameDeliversOnTheNextTickAndSkipsTheBoxStep) {
  StartPlugIn();
  g_bPrizeMsgReceived = true;
  Arrive(Hand()[3]);
  g_nItemDllState = -1;  // a user-information frame without items
  g_bBoxSelecting = true;
  RunItemSteps();
  EXPECT_EQ(SettledSeatBits(), std::vector<int>{8});
  EXPECT_EQ(g_nBoxTicks, 0);
  EXPECT_TRUE(Calls("GetScoreInfo").empty());
}

TEST_F(ResultFrames, AtMostOneHandWaits) {
  StartPlugIn();
  g_bPrizeMsgReceived = true;
  const auto hand = Hand();
  for (const auto& frame : hand) Arrive(frame);
  Arrive(hand[0]);
  ASSERT_EQ(g_abyItemResultFrames.size(), 4u);
  EXPECT_EQ(g_abyItemResultFrames.front()[6], 2);
  EXPECT_EQ(g_abyItemResultFrames.back()[6], 1);
}
