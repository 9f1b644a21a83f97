/*
 * Checks the dispatcher's entry point. BranchOf maps a message number to a branch. DispatchMessage
 * stores each frame's token, keeps the round state only from a play relay, and lets item traffic
 * through without effect when no plug-in is installed. The fixture gives every frame the table
 * window it acts on.
 */
#include "dispatch/dispatch_message.h"

#include <gtest/gtest.h>

#include "dispatch/hand_test.h"
#include "platform/guard.h"
#include "shared/messages.h"
#include "startup/client_test.h"
#include "support/frame_builder.h"

using namespace dispatch;
using namespace shared;
using testsupport::FrameBuilder;

namespace {
// The branches work on the table window, so each frame meets one.
class DispatchTest : public testsupport::HandTest {};
}  // namespace

// Numbers outside the listed catalogue, such as 0, 4, 24, 28 and 255, fall to the Item branch,
// like 44 to 46.
TEST(BranchOf, FollowsTheCatalogue) {
  const struct {
    int msgNo;
    Branch want;
  } cases[] = {
      {1, Branch::Deal},        {2, Branch::BidTurn},         {3, Branch::Announce},
      {5, Branch::Landlord},    {6, Branch::Played},          {9, Branch::Settlement},
      {16, Branch::RoundStart}, {18, Branch::LoginReply},     {19, Branch::Chat},
      {20, Branch::UserInfo},   {21, Branch::UserQuit},       {22, Branch::ForcedEnd},
      {23, Branch::UserReady},  {29, Branch::ReconnectReply}, {44, Branch::Item},
      {45, Branch::Item},       {46, Branch::Item},           {0, Branch::Item},
      {4, Branch::Item},        {24, Branch::Item},           {28, Branch::Item},
      {255, Branch::Item},
  };
  for (const auto& c : cases) EXPECT_EQ(BranchOf(static_cast<uint8_t>(c.msgNo)), c.want) << c.msgNo;
}

// A reconnect reply (29) keeps the token of the frame before it. A deal for another seat and an
// unknown number 200 still overwrite the token.
TEST_F(DispatchTest, EveryMessageButTwentyNineStoresItsToken) {
  DispatchMessage(FrameBuilder(MsgUserInfo).Token(0x11, 0x22));
  EXPECT_EQ(g_abyToken, (std::array<uint8_t, 2>{0x11, 0x22}));
  DispatchMessage(FrameBuilder(BuildReconnectReply(1)).Token(0x33, 0x44));
  EXPECT_EQ(g_abyToken, (std::array<uint8_t, 2>{0x11, 0x22}));
  DispatchMessage(FrameBuilder(BuildDeal({.seatBit = 8})).Token(0x55, 0x66));  // a deal for another seat too
  EXPECT_EQ(g_abyToken, (std::array<uint8_t, 2>{0x55, 0x66}));
  DispatchMessage(FrameBuilder(200).Token(0x77, 0x88));
  EXPECT_EQ(g_abyToken, (std::array<uint8_t, 2>{0x77, 0x88}));
}

TEST_F(DispatchTest, KeepsTheRoundStateOfTheLastPlayRelay) {
  DispatchMessage(BuildPlayed({.roundState = 3}));
  // The round-state byte is written into a user-information frame, and that must not replace the
  // value taken from the play relay.
  DispatchMessage(FrameBuilder(MsgUserInfo).Byte(wire::played::kRoundState, 9));  // the same byte elsewhere
  EXPECT_EQ(g_byLastPlayRoundState, 3);
}

TEST_F(DispatchTest, ItemTrafficWithoutAPlugInChangesNothing) {
  for (int m : {0, 4, 24, 44, 45, 46}) DispatchMessage(FrameBuilder(static_cast<uint8_t>(m)));
  DispatchMessage(BuildItemRelayChat(kChatKindItemRelay1));
  EXPECT_FALSE(host.ended);
  EXPECT_TRUE(lobby.events.empty());
}
