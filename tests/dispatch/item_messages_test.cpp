// The dispatcher's roads into the item plug-in: its start with the first
// user information, the result frames on its road, its own messages, the
// deal and the reconnect.
#include <QTemporaryDir>

#include "dispatch/hand_test.h"
#include "items/item_driver.h"
#include "support/fake_item_plugin.h"

using namespace dispatch;
using namespace shared;

namespace {

// Installs the item handlers and a fake plug-in in a temporary folder, starting with no boxes. The
// plug-in is reset after each test.
class ItemMessagesTest : public testsupport::HandTest {
 protected:
  void SetUp() override {
    HandTest::SetUp();
    items::InstallItemHandlers();
    plugin = &testsupport::InstallFakeItemPlugin(host, folder.path());
    // With no boxes the plug-in comes up in state 1. A test that sets one box reaches state 2
    // instead.
    plugin->boxes = 0;
  }
  void TearDown() override {
    items::ResetItemPlugin();
    HandTest::TearDown();
  }
  // User information addressed to seat bit 1. A nonzero noItems marks the frame as one without
  // items.
  static UserInfoFields User(uint8_t seatBit, uint8_t noItems = 0) {
    return {.receiverSeatBit = 1,
            .nickname = "nick",
            .avatarCode = "m2",
            .gold = 100,
            .account = "acc",
            .seatBit = seatBit,
            .noItems = noItems};
  }
  // The plug-in up, as the own user information starts it.
  void StartPlugIn() {
    DispatchMessage(BuildUserInfo(User(1)));
    ASSERT_GT(g_nItemDllState, 0);
    // The calls made while starting are cleared so each test sees only its own.
    plugin->calls.clear();
  }
  static MessageFrame Result(uint8_t seatBit) {
    SettlementFields f;
    f.seatBit = seatBit;
    f.roomStake = 100;
    return BuildSettlement(f);
  }
  // Only byte 3 is set, the byte that serves as the message number here.
  static MessageFrame Frame(uint8_t msgNo) {
    MessageFrame frame;
    frame.bytes[3] = msgNo;
    return frame;
  }
  QTemporaryDir folder;
  testsupport::FakeItemClient* plugin = nullptr;
};

}  // namespace

TEST_F(ItemMessagesTest, TheOwnUserInformationStartsThePlugInAndReportsTheUser) {
  DispatchMessage(BuildUserInfo(User(1)));
  EXPECT_EQ(g_nItemDllState, 1);
  EXPECT_TRUE(g_bItemPumpOn);
  // Initdll comes first and SetUserinfo last, while the own avatar control Tou[0] stays hidden.
  EXPECT_EQ(plugin->calls.front().rfind("Initdll", 0), 0u);
  EXPECT_EQ(plugin->calls.back(), "SetUserinfo nick 0");
  EXPECT_FALSE(form->Tou[0].Visible());
}

// A frame with noItems set moves the state to -1, and later user frames no longer start the
// plug-in.
TEST_F(ItemMessagesTest, AFrameWithoutItemsKeepsThePlugInOffForTheRun) {
  DispatchMessage(BuildUserInfo(User(1, 1)));
  EXPECT_EQ(g_nItemDllState, -1);
  DispatchMessage(BuildUserInfo(User(2)));
  EXPECT_EQ(g_nItemDllState, -1);
  EXPECT_TRUE(plugin->calls.empty());
}

TEST_F(ItemMessagesTest, ARefusedUserStopsThePlugInForTheRun) {
  StartPlugIn();
  // The fake refuses the next user, so the plug-in is shut with InitExit and the pump stops.
  plugin->userAccepted = 0;
  DispatchMessage(BuildUserInfo(User(2)));
  EXPECT_EQ(g_nItemDllState, -1);
  EXPECT_FALSE(g_bItemPumpOn);
  EXPECT_EQ(plugin->calls.back(), "InitExit 0");
}

TEST_F(ItemMessagesTest, ResultFramesWithThePlugInDownGoStraightToTheSettlement) {
  DispatchMessage(Result(2));
  EXPECT_EQ(g_nSettleFrameCount, 1);
  EXPECT_FALSE(g_bScoreInfoPending);  // nothing waits for the plug-in's road
  EXPECT_TRUE(g_abyItemResultFrames.empty());
  EXPECT_EQ(g_abyLastResultFrame[6], 2);
}

// The first result frame clears the prize amounts and lines set here. Each frame calls InitShowEnd
// once and is queued on the plug-in's road instead of being settled.
TEST_F(ItemMessagesTest, ResultFramesWithThePlugInUpWaitOnItsRoad) {
  StartPlugIn();
  g_adPrizeAmount[1] = 300;
  g_asPrizeLines[0][1] = QStringLiteral("西");
  DispatchMessage(Result(2));
  DispatchMessage(Result(4));
  EXPECT_EQ(g_nSettleFrameCount, 0);
  EXPECT_EQ(g_nItemSettling, 1);
  EXPECT_TRUE(g_bScoreInfoPending);
  ASSERT_EQ(g_abyItemResultFrames.size(), 2u);
  EXPECT_EQ(g_abyItemResultFrames[0][6], 2);
  EXPECT_EQ(g_abyItemResultFrames[1][6], 4);
  EXPECT_EQ(g_adPrizeAmount[1], 0);
  EXPECT_TRUE(g_asPrizeLines[0][1].isEmpty());
  EXPECT_EQ(plugin->calls, (std::vector<std::string>{"InitShowEnd", "InitShowEnd"}));
}

// With one box and these timings the plug-in starts in state 2. The prize message and the first
// result begin the box phase, so a later result must keep the prizes.
TEST_F(ItemMessagesTest, ResultFramesDuringTheBoxPhaseLeaveItsPrizesAlone) {
  plugin->boxes = 1;
  plugin->layout.count_timing[0] = 100;
  plugin->layout.count_timing[1] = 10;
  StartPlugIn();
  ASSERT_EQ(g_nItemDllState, 2);
  plugin->amounts[0] = 500;
  plugin->lines[0][0] = "nick";
  plugin->scoreReady = 1;
  // The prizes come before the results, so the phase starts with the first frame.
  DispatchMessage(Frame(MsgItemPrize));
  DispatchMessage(Result(1));
  items::RunItemSteps();
  ASSERT_TRUE(g_bBoxSelecting);
  DispatchMessage(Result(2));
  EXPECT_EQ(g_adPrizeAmount[0], 500);
  EXPECT_EQ(g_asPrizeLines[0][0], QStringLiteral("nick"));
  // Twenty steps run the countdown in the prompt down to 4.
  for (int tick = 0; tick < 20; ++tick) items::RunItemSteps();
  EXPECT_EQ(form->LbProp.Caption(), QStringLiteral("请选择一个宝箱打开\r\n4"));
}

TEST_F(ItemMessagesTest, ItemMessagesReachThePlugInOnlyWhileItIsUp) {
  MessageFrame relay = Frame(MsgChat);
  // Byte 238 is the high byte, so 0x01 * 256 + 0x10 gives 272.
  relay.bytes[239] = 0x10;
  relay.bytes[238] = 0x01;  // kind 272
  // Before the plug-in is up, none of these frames reaches it, the unknown 99 included, and the
  // prize flag stays clear.
  for (const MessageFrame& frame : {Frame(MsgItemNotice), Frame(MsgItemPrize), relay, Frame(99)})
    DispatchMessage(frame);
  EXPECT_TRUE(plugin->calls.empty());
  EXPECT_FALSE(g_bPrizeMsgReceived);

  StartPlugIn();
  for (const MessageFrame& frame : {Frame(MsgItemNotice), Frame(MsgItemCommand), relay, Frame(99)})
    DispatchMessage(frame);
  EXPECT_FALSE(g_bPrizeMsgReceived);
  // Only the prize message sets g_bPrizeMsgReceived. Every item message, the relay chat and 99 are
  // passed on as Rec_MSG with their number.
  DispatchMessage(Frame(MsgItemPrize));
  EXPECT_TRUE(g_bPrizeMsgReceived);
  EXPECT_EQ(plugin->calls,
            (std::vector<std::string>{"Rec_MSG 44", "Rec_MSG 45", "Rec_MSG 19", "Rec_MSG 99", "Rec_MSG 46"}));
}

// The deal empties the queued result frames and the pending score info, and calls InitShowNext 1.
TEST_F(ItemMessagesTest, TheDealHidesTheItemsAndDropsTheLastHandsFrames) {
  StartPlugIn();
  g_bPrizeMsgReceived = true;
  DispatchMessage(Result(2));
  plugin->calls.clear();
  DispatchMessage(BuildDeal({.seatBit = 1, .cards = {MakeCardCode(3, kSpades)}}));
  EXPECT_TRUE(g_abyItemResultFrames.empty());
  EXPECT_FALSE(g_bScoreInfoPending);
  EXPECT_EQ(plugin->calls, std::vector<std::string>{"InitShowNext 1"});
}

// Reply 1 is reported as rec_state 3 1. Reply 0 shuts the plug-in with InitExit, resets the state
// to 0 and ends the program.
TEST_F(ItemMessagesTest, TheReconnectReplyTellsThePlugInOrStopsIt) {
  StartPlugIn();
  DispatchMessage(BuildReconnectReply(1));
  EXPECT_EQ(plugin->calls, std::vector<std::string>{"rec_state 3 1"});
  EXPECT_THROW(DispatchMessage(BuildReconnectReply(0)), platform::ProgramEnded);
  EXPECT_EQ(plugin->calls.back(), "InitExit 0");
  EXPECT_EQ(g_nItemDllState, 0);
}
