// The deal, the bidding, the announcements, the landlord, the play relay and
// the result frames.
#include "dispatch/hand_test.h"

using namespace dispatch;
using namespace shared;

namespace {

// Hand fixture with a helper that deals a thirteen-card hand to the own seat bit 1.
class HandFlowTest : public testsupport::HandTest {
 protected:
  // Ranks 3 to 15 in spades, with the rank also passed as the last argument of MakeCardCode, so no
  // two of the thirteen cards are equal.
  static std::vector<CardCode> Thirteen() {
    std::vector<CardCode> cards;
    for (int rank = 3; rank <= 15; ++rank) cards.push_back(MakeCardCode(rank, kSpades, false, 0, rank));
    return cards;
  }
  void Deal() { DispatchMessage(BuildDeal({.seatBit = 1, .cards = Thirteen()})); }
};

// --- Deal ---------------------------------------------------------------------

TEST_F(HandFlowTest, DealOfTheOwnSeatOpensTheHand) {
  // The keep-alive timer is switched on first so the test can see the deal switch it off.
  form->TimerKeepAlive.SetEnabled(true);
  // Seat bit 0x11 holds the own bit 1 together with another bit. A session id with only its top
  // bit set must come through as the unsigned value 2147483648.
  DispatchMessage(BuildDeal({.seatBit = 0x11, .cards = Thirteen(), .sessionId = 0x80000000u}));
  EXPECT_TRUE(g_bDealHandled);
  EXPECT_TRUE(g_bHandInProgress);
  EXPECT_EQ(g_atSeatHand[0].cardCount, 13);
  EXPECT_EQ(g_nSessionId, 2147483648u);
  EXPECT_FALSE(form->TimerKeepAlive.Enabled());
  EXPECT_TRUE(g_abAnNiuLocked[2]);
  for (int k = 3; k <= 5; ++k) EXPECT_TRUE(form->Operation[k].Visible()) << k;
  EXPECT_EQ(g_sWealthText, "1");
  EXPECT_FALSE(host.ended);
}

// A deal whose seat bit lacks the own bit is ignored, even while an item frame is held. Once a
// deal has been handled, a second one changes neither the card count nor the session id.
TEST_F(HandFlowTest, DealOfAnotherSeatOrASecondDealChangesNothing) {
  // A handled deal would queue this held frame, so the empty queue proves the deal was ignored.
  g_abyHeldItem129 = BuildItemCommand(129);
  DispatchMessage(BuildDeal({.seatBit = 4, .cards = Thirteen()}));
  EXPECT_FALSE(g_bDealHandled);
  EXPECT_TRUE(Queued().empty());
  Deal();
  const int16_t count = g_atSeatHand[0].cardCount;
  DispatchMessage(BuildDeal({.seatBit = 1, .cards = {MakeCardCode(3, kHearts)}, .sessionId = 9}));
  EXPECT_EQ(g_atSeatHand[0].cardCount, count);
  EXPECT_NE(g_nSessionId, 9u);
}

// The frame held for sub-code 129 is queued before the one for 386, and sending clears the held
// frame's message-number byte to 0.
TEST_F(HandFlowTest, HeldItemFramesLeaveWithTheDealInOrder) {
  g_abyHeldItem129 = BuildItemCommand(129);
  g_abyHeldItem386 = BuildItemCommand(386);
  Deal();
  const auto sent = Queued();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(ItemCommandSubCode(sent[0]), 129);
  EXPECT_EQ(ItemCommandSubCode(sent[1]), 386);
  EXPECT_EQ(g_abyHeldItem129[kMsgNoOffset], 0);
}

// The card count is raised to kHandSlots + 1 after the frame is built. The dispatcher must end the
// program before it marks the deal handled.
TEST_F(HandFlowTest, DealOfMoreCardsThanAHandHoldsFailsBeforeAnyChange) {
  MessageFrame frame = BuildDeal({.seatBit = 1, .cards = Thirteen()});
  frame[wire::deal::kCardCount] = kHandSlots + 1;
  ExpectFailure(frame);
  EXPECT_FALSE(g_bDealHandled);
}

// Raising g_nTableGeneration 50 ms into the deal counts as leaving the table, so no controls
// appear and no hand is marked in progress.
TEST_F(HandFlowTest, LeavingTheTableDuringTheDealOpensNoControls) {
  host.After(50, [] { ++g_nTableGeneration; });
  Deal();
  EXPECT_FALSE(form->Operation[3].Visible());
  EXPECT_FALSE(g_bHandInProgress);
}

// --- Bidding ------------------------------------------------------------------

TEST_F(HandFlowTest, BidBubblesAndButtons) {
  // Each case is a bid from one seat bit. It expects a bubble on one relative seat, or -1 for
  // none, showing the given picture. The picture depends on the level, the blue table and whether
  // a next bidder follows. Levels 0 and 4 from seat bit 2 and the own bid show no bubble.
  struct Case {
    const char* name;
    uint8_t bidMade, seatBit, level, next;
    bool blue;
    int bubbleSeat;  // -1 none
    int gif;
  } cases[] = {
      {"right level 2 green", 1, 8, 2, 0, false, 3, 734},
      {"right level 2 blue", 1, 8, 2, 0, true, 3, 742},
      {"top level 3 with a next bidder", 1, 4, 3, 2, false, 2, 654},
      {"top level 3 last", 1, 4, 3, 0, false, 2, 655},
      {"top level 3 blue with a next bidder", 1, 4, 3, 8, true, 2, 651},
      {"left level 0", 1, 2, 0, 0, false, -1, 0},
      {"left level 4", 1, 2, 4, 0, false, -1, 0},
      {"own bid", 1, 1, 1, 0, false, -1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from a reset table so no bubble is left over from the case before.
    table_view::ResetTableForNewHand();
    g_bBlueTable = c.blue;
    DispatchMessage(BuildBidTurn(
        {.seatBit = c.seatBit, .bidMade = c.bidMade, .bidLevel = c.level, .nextBidder = c.next}));
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(form->Speak[k].Visible(), k == c.bubbleSeat) << k;
    if (c.bubbleSeat > 0) {
      EXPECT_EQ(form->Speak[c.bubbleSeat].PictureResource(), c.gif);
    }
    // The bubble seat is recorded from RelativeSeat even when no bubble is shown.
    EXPECT_EQ(g_nBubbleSeat, RelativeSeat(c.seatBit, 1));
    EXPECT_FALSE(host.ended);
  }
}

// Levels 1 to 3 show btnJiaofen[level - 1] together with button 3. Levels 0 and 7 show no bid
// button, but the bid clock still starts.
TEST_F(HandFlowTest, TheOwnBidShowsTheOfferedButtonAndStartsTheBidClock) {
  struct Case {
    uint8_t level;
    int button;  // -1 none
  } cases[] = {{1, 0}, {3, 2}, {0, -1}, {7, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    // The buttons are hidden before each case so only what this bid shows is seen.
    for (int k = 0; k <= 3; ++k) form->btnJiaofen[k].SetVisible(false);
    DispatchMessage(BuildBidTurn({.bidLevel = c.level, .nextBidder = 1}));
    for (int k = 0; k <= 2; ++k) EXPECT_EQ(form->btnJiaofen[k].Visible(), k == c.button) << k;
    EXPECT_EQ(form->btnJiaofen[3].Visible(), c.button >= 0);
    EXPECT_TRUE(g_vWaitClockOn);
    EXPECT_TRUE(g_bMyBid);
    EXPECT_EQ(form->Number.Caption(), "10");
    EXPECT_DOUBLE_EQ(form->Time_Img.Left(), 800);
    EXPECT_DOUBLE_EQ(form->Number.Left(), 826);
  }
  // With the boss-key hide flag set, the countdown starts at 1 rather than the 10 shown on the
  // caption above.
  g_bBossKeyHidden = true;
  DispatchMessage(BuildBidTurn({.bidLevel = 1, .nextBidder = 1}));
  EXPECT_EQ(g_nCountdown, 1);
}

// When the next bidder is seat bit 2 instead of the own bit, the turn clock moves to 5, 200 and no
// own countdown starts.
TEST_F(HandFlowTest, AnotherBidderGetsTheTurnClock) {
  DispatchMessage(BuildBidTurn({.bidLevel = 1, .nextBidder = 2}));
  EXPECT_TRUE(g_vTurnClockOn);
  EXPECT_FALSE(g_vWaitClockOn);
  EXPECT_FALSE(g_bOwnCountdown);
  EXPECT_DOUBLE_EQ(form->Time_Img.Left(), 5);
  EXPECT_DOUBLE_EQ(form->Time_Img.Top(), 200);
}

// --- Announcements --------------------------------------------------------------

TEST_F(HandFlowTest, AnnouncementsShowOneBubbleEachHalfASecondApart) {
  // The host clock is read before and after to prove the dispatcher waits. Two flags give two
  // bubbles on relative seat 1: the callback at 100 ms sees 910, and 898 replaces it later.
  const uint64_t start = host.ElapsedMs();
  std::vector<int> shown;
  host.After(100, [&] { shown.push_back(form->Speak[1].PictureResource()); });
  DispatchMessage(BuildAnnounce({.seatBit = 2, .wuHuaGuo = 1, .tianDe = 1}));
  EXPECT_EQ(shown, std::vector<int>{910});
  EXPECT_EQ(form->Speak[1].PictureResource(), 898);
  EXPECT_TRUE(form->Speak[1].Visible());
  // At least 1000 ms pass for two bubbles, half a second for each.
  EXPECT_GE(host.ElapsedMs() - start, 1000u);
  // On a blue table the diDe bubble from seat bit 8 appears on relative seat 3 with its own
  // picture.
  g_bBlueTable = true;
  DispatchMessage(BuildAnnounce({.seatBit = 8, .diDe = 1}));
  EXPECT_EQ(form->Speak[3].PictureResource(), 905);
}

// A flag other than 1, or an announcement from the own seat bit, causes no wait and no bubble.
TEST_F(HandFlowTest, AnnouncementsWithoutAFlagOfOneOrOfTheOwnSeatShowNothing) {
  for (const AnnounceFields& fields : {AnnounceFields{.seatBit = 2, .wuHuaGuo = 2, .tianDe = 3},
                                       AnnounceFields{.seatBit = 1, .tianDe = 1}}) {
    const uint64_t start = host.ElapsedMs();
    DispatchMessage(BuildAnnounce(fields));
    EXPECT_EQ(host.ElapsedMs(), start);
    for (int k = 0; k <= 3; ++k) EXPECT_FALSE(form->Speak[k].Visible());
  }
}

// Leaving at 100 ms, after the first bubble, keeps picture 910 instead of moving on to the second.
TEST_F(HandFlowTest, LeavingDuringAnAnnouncementShowsNoFurtherBubble) {
  host.After(100, [] { ++g_nTableGeneration; });
  DispatchMessage(BuildAnnounce({.seatBit = 2, .wuHuaGuo = 1, .tianDe = 1}));
  EXPECT_EQ(form->Speak[1].PictureResource(), 910);
}

// --- Landlord -------------------------------------------------------------------

TEST_F(HandFlowTest, TheOwnLandlordTakesTheBottomOnce) {
  // Thirteen cards are dealt first, so the two bottom cards bring the hand to fifteen.
  Deal();
  const std::array<CardCode, 2> bottom{MakeCardCode(9, kHearts, false, 0, 40),
                                       MakeCardCode(4, kClubs, false, 0, 41)};
  DispatchMessage(BuildLandlord(1, bottom));
  EXPECT_EQ(g_atSeatHand[0].cardCount, 15);
  EXPECT_TRUE(g_atSeatHand[0].landlord);
  // The low 24 bits of the codes must not increase along the hand, which shows the bottom cards
  // are sorted in and not appended.
  for (int i = 0; i + 1 < 15; ++i)
    EXPECT_GE(g_atSeatHand[0].cards[i].code & 0xFFFFFF, g_atSeatHand[0].cards[i + 1].code & 0xFFFFFF) << i;
  EXPECT_TRUE(form->UcDiZhu.Visible());
  EXPECT_DOUBLE_EQ(form->UcDiZhu.Left(), 130);
  EXPECT_DOUBLE_EQ(form->UcDiZhu.Top(), 527);
  // A repeated landlord frame must not add the bottom again.
  DispatchMessage(BuildLandlord(1, bottom));
  EXPECT_EQ(g_atSeatHand[0].cardCount, 15);
}

// Seat bit 4 is relative seat 2, which gets a count of 15 and the fan picture. A later frame with
// seat bit 0 leaves it unchanged.
TEST_F(HandFlowTest, AnOpponentLandlordGetsTheFifteenCardFan) {
  Deal();
  DispatchMessage(BuildLandlord(4, {}));
  EXPECT_EQ(g_atSeatHand[2].cardCount, 15);
  EXPECT_EQ(form->shanImage[1].PictureResource(), 585);
  EXPECT_DOUBLE_EQ(form->UcDiZhu.Left(), 360);
  DispatchMessage(BuildLandlord(0, {}));
  EXPECT_EQ(g_atSeatHand[2].cardCount, 15);
}

// With the own hand one card short of kHandSlots there is no room for the bottom, so the landlord
// frame must end the program as a failure.
TEST_F(HandFlowTest, ALandlordWithoutRoomForTheBottomFails) {
  g_atSeatHand[0].cardCount = kHandSlots - 1;
  ExpectFailure(BuildLandlord(1, {}));
}

// --- Play relay -----------------------------------------------------------------

TEST_F(HandFlowTest, APassShowsItsBubbleAndMovesTheTrick) {
  // The first-pass mute is switched off so this pass shows its bubble.
  g_bMuteFirstPass = false;
  // Relative seat 1 has two table cards, the second being picture index 14. The pass moves them
  // into the previous-trick table and hides that picture.
  g_anTableCards.Count(1) = 2;
  g_anTableCards.Entry(1, 0) = 0;
  g_anTableCards.Entry(1, 1) = 14;
  form->cardImage1[14].SetVisible(true);
  DispatchMessage(BuildPlayed({.seatBit = 2, .nextSeat = 4, .passed = 1}));
  EXPECT_EQ(form->Speak[1].PictureResource(), 863);
  EXPECT_EQ(g_nBubbleImage, 3);
  EXPECT_EQ(g_anTableCards.Count(1), 0);
  EXPECT_EQ(g_anPrevTableCards.Count(1), 2);
  EXPECT_EQ(g_anPrevTableCards.Entry(1, 1), 14);
  EXPECT_FALSE(form->cardImage1[14].Visible());
}

// With the mute flag as the reset leaves it, a first pass shows no bubble. It still clears the
// flag and records bubble seat 3.
TEST_F(HandFlowTest, TheFirstPassIsSilent) {
  DispatchMessage(BuildPlayed({.seatBit = 8, .nextSeat = 1, .passed = 1}));
  EXPECT_FALSE(form->Speak[3].Visible());
  EXPECT_FALSE(g_bMuteFirstPass);
  EXPECT_EQ(g_nBubbleSeat, 3);
}

TEST_F(HandFlowTest, TheOwnTurnOpensWithItsButtonsAndClock) {
  // Seconds of 0 or 1 fall back to a countdown of 12. Round state 1 leads with 30 seconds and
  // hides Operation[2]. Fast turns cut the countdown to 1.
  struct Case {
    uint8_t roundState, seconds;
    bool fast;
    int16_t want;
    bool leading;
  } cases[] = {
      {0, 0, false, 12, false}, {0, 1, false, 12, false}, {1, 30, false, 30, true}, {0, 30, true, 1, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.seconds);
    for (int k = 0; k <= 2; ++k) form->Operation[k].SetVisible(false);
    g_bFastTurn = c.fast;
    // The last play type is set before each case so a leading turn can be seen to reset it to 0.
    g_vLastPlayType = ComboPair;
    DispatchMessage(
        BuildPlayed({.seatBit = 8, .nextSeat = 1, .roundState = c.roundState, .turnSeconds = c.seconds}));
    EXPECT_EQ(g_nCountdown, c.want);
    EXPECT_TRUE(g_bMyTurn && g_bOwnCountdown && g_bCanPlay && g_bTurnOpen && g_vTurnClockOn);
    EXPECT_EQ(form->Operation[2].Visible(), !c.leading);
    EXPECT_TRUE(form->Operation[0].Visible() && form->Operation[1].Visible());
    EXPECT_EQ(g_vLastPlayType, c.leading ? 0 : ComboPair);
  }
}

// The hand-over round state opens no turn, even though the next seat is the own bit.
TEST_F(HandFlowTest, TheHandOverStartsNoClock) {
  DispatchMessage(BuildPlayed({.seatBit = 2, .nextSeat = 1, .roundState = wire::played::kHandOver}));
  EXPECT_FALSE(g_vTurnClockOn);
  EXPECT_FALSE(g_bMyTurn);
}

TEST_F(HandFlowTest, MalformedPlayCountsFail) {
  // Each count must fail: 21 is above twenty, 8 more cards would take seat 1 past its pictures
  // after 20 already played, and 255 is the extreme byte value.
  struct Case {
    const char* name;
    int playedSoFar;
    uint8_t count;
  } cases[] = {{"above twenty", 0, 21}, {"above the seat's pictures", 20, 8}, {"byte 17 at 255", 0, 255}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The ended flag is reset so each case shows its own failure.
    host.ended = false;
    g_anPlayedSoFar[1] = static_cast<int16_t>(c.playedSoFar);
    MessageFrame frame = BuildPlayed({.seatBit = 2, .nextSeat = 4});
    frame[wire::played::kCardCount] = c.count;
    ExpectFailure(frame);
  }
}

TEST_F(HandFlowTest, LeavingWhileTheOwnTurnOpensSetsNoTurn) {
  // Raising the generation at the first wait stops the own turn from opening.
  host.After(0, [] { ++g_nTableGeneration; });
  DispatchMessage(BuildPlayed({.seatBit = 8, .nextSeat = 1, .turnSeconds = 20}));
  EXPECT_FALSE(g_vTurnClockOn);
  EXPECT_FALSE(g_bTurnOpen);
  EXPECT_FALSE(form->Operation[0].Visible());
}

// --- Result frames ---------------------------------------------------------------

TEST_F(HandFlowTest, ResultFramesReachTheSettlement) {
  // Three result frames arrive with four players seated. The frames are kept and the display waits
  // for a fourth.
  g_vTurnClockOn = true;
  g_nSeatedCount = 4;
  for (uint8_t seat : {1, 2, 4}) {
    // An item frame is held only before the second frame, to show that only the first frame
    // empties the holds.
    if (seat == 2) g_abyHeldItem129 = BuildItemCommand(129);
    DispatchMessage(BuildSettlement({.seatBit = seat}));
  }
  ASSERT_EQ(g_nSettleFrameCount, 3);  // the fourth runs the display
  EXPECT_EQ(g_abySettleFrames[2].SeatBit(), 4);
  EXPECT_EQ(g_abyLastResultFrame.SeatBit(), 4);
  EXPECT_TRUE(g_bResultPending && g_bHoldItem129 && g_bHoldItem386);
  EXPECT_FALSE(g_bScoreInfoPending);             // only frames on the plug-in's road wait for it
  EXPECT_NE(g_abyHeldItem129[kMsgNoOffset], 0);  // only the first frame empties the holds
  EXPECT_FALSE(g_vTurnClockOn);
  EXPECT_EQ(g_nSeatedCount, 0);
}

// With plug-in state 1 the frame is kept as the last result and counted as settling, but it is not
// stored among the settlement frames.
TEST_F(HandFlowTest, WithThePluginLoadedTheResultIsOnlyKept) {
  g_nItemDllState = 1;
  DispatchMessage(BuildSettlement({.seatBit = 2}));
  EXPECT_EQ(g_nSettleFrameCount, 0);
  EXPECT_EQ(g_nItemSettling, 1);
  EXPECT_EQ(g_abyLastResultFrame.SeatBit(), 2);
}

}  // namespace
