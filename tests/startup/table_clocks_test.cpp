/*
 * Tests the turn clock and the wait clock, which step once per second of the host's time of day.
 * SetUp connects, logs in, gives the own hand seat bit 2, resets the table, the hands and the
 * network rings, and sets the countdown reset value to 20. Each test sets the globals for one case
 * and drives both clocks with Second(). It then reads the frames queued for sending through
 * Queued(), so every expected frame is built for seat bit 2.
 */
#include "startup/table_clocks.h"

#include "services/net_rings.h"
#include "settlement/show_settlement.h"
#include "shared/messages.h"
#include "startup/client_test.h"
#include "table_view/table_reset.h"

using namespace startup;
using namespace shared;

namespace {

class TableClocksTest : public testsupport::ClientTest {
 protected:
  void SetUp() override {
    ClientTest::SetUp();
    Connect();
    g_bLoggedIn = true;
    g_atSeatHand[0].seatBit = 2;
    table_view::ResetTableForNewHand();
    table_view::ResetSeatHands();
    services::ResetNetRings();
    g_nCountdownReset = 20;
  }
  // One second of the time of day, one step of each clock.
  void Second() {
    // The host clock moves before the steps, so each step sees a full second since the last one;
    // stepping both clocks lets any test drive either of them.
    host.Advance(1000);
    StepTurnClock();
    StepWaitClock();
  }
  std::vector<MessageFrame> Queued() {
    std::vector<MessageFrame> out;
    MessageFrame frame;
    while (services::TakeQueuedFrame(frame)) out.push_back(frame);
    return out;
  }
  // g_bOwnCountdown marks the running countdown as the own seat's; AnotherSeatsTurnRunsOutSilently
  // clears it to show that only an own expiry sends anything.
  void StartOwnTurn(int16_t seconds) {
    g_nCountdown = seconds;
    g_vTurnClockOn = true;
    g_bOwnCountdown = true;
    g_bTurnOpen = true;
  }
  void GiveHand(std::vector<CardCode> cards) {
    SeatHand& hand = g_atSeatHand[0];
    hand.cardCount = static_cast<int16_t>(cards.size());
    // Each card's second field is its position in the hand.
    for (size_t i = 0; i < cards.size(); ++i) hand.cards[i] = {cards[i], static_cast<int16_t>(i)};
  }
};

TEST_F(TableClocksTest, TheTurnClockCountsDownInRedFromFive) {
  StartOwnTurn(8);
  g_vLastPlayType = ComboSingle;
  g_bVoiceOn = true;
  struct Step {
    const char* caption;
    uint32_t colour;
  } steps[] = {{"7", 0}, {"6", 0}, {"5", 255}, {"4", 255}, {"3", 255}, {"2", 255}, {"1", 255}, {"0", 255}};
  for (const Step& s : steps) {
    SCOPED_TRACE(s.caption);
    Second();
    EXPECT_EQ(form->Number.Caption(), s.caption);
    EXPECT_EQ(form->Number.ForeColor(), s.colour);
  }
  EXPECT_TRUE(Queued().empty());
  // The step after 0 ends the turn: the clock stops, the countdown goes back to the reset value
  // 20, and a pass is sent because a single is on the table.
  Second();
  EXPECT_FALSE(g_vTurnClockOn);
  EXPECT_EQ(g_nCountdown, 20);
  EXPECT_FALSE(g_bTurnOpen);
  EXPECT_EQ(Queued(), std::vector<MessageFrame>{BuildPass(2)});
}

TEST_F(TableClocksTest, TheClocksKeepStepingAcrossMidnight) {
  // 1.5 s before midnight, so the second Second() lands after midnight and the captions must still
  // count on.
  host.SetTimeOfDay(24 * 3600 * 1000 - 1500);
  StepTurnClock();  // the first step
  StartOwnTurn(5);
  g_vTurnClockLast = host.SecondsSinceMidnight();
  for (const char* want : {"4", "3", "2"}) {
    Second();
    EXPECT_EQ(form->Number.Caption(), want);
  }
}

TEST_F(TableClocksTest, NoStepWithinTheSecond) {
  StartOwnTurn(5);
  Second();
  // Only 500 ms after the last step, so the countdown stays at 4.
  host.Advance(500);
  StepTurnClock();
  EXPECT_EQ(g_nCountdown, 4);
}

TEST_F(TableClocksTest, LeadingPlaysTheLastCardOfTheHand) {
  // A leading turn (last play type 0) that runs out plays the hand's last card. Here that is the
  // wild with id 77, so the frame holds one wild, id 77 at kCardIds and the wild's code at wild
  // offset 0, and the hand drops from 2 cards to 1.
  const CardCode wild = MakeCardCode(15, kHearts, true, 0, 77);
  GiveHand({MakeCardCode(9, kSpades, false, 0, 5), wild});
  StartOwnTurn(0);
  g_vLastPlayType = 0;
  Second();
  const auto sent = Queued();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0], BuildLastCardPlay(2, wild));
  EXPECT_EQ(sent[0][wire::play::kWildCount], 1);
  EXPECT_EQ(sent[0][wire::play::kCardIds], 77);
  EXPECT_EQ(sent[0].U32LE(wire::play::WildCardOffset(0)), wild);
  EXPECT_EQ(g_atSeatHand[0].cardCount, 1);
  EXPECT_EQ(g_anTableCards.Count(0), 1);
  EXPECT_TRUE(form->cardImage0[1].Visible());
}

TEST_F(TableClocksTest, AnEmptyHandSendsNothingWhenItsTurnRunsOut) {
  // No GiveHand here, so the hand is as the reset left it; expiry stops the clock without a frame
  // and without ending the host.
  StartOwnTurn(0);
  g_vLastPlayType = 0;
  Second();
  EXPECT_TRUE(Queued().empty());
  EXPECT_FALSE(g_vTurnClockOn);
  EXPECT_FALSE(host.ended);
}

TEST_F(TableClocksTest, DisconnectedTheTurnClockWaitsAtZero) {
  // With the socket closed the clock holds at zero through two seconds: nothing is sent and the
  // turn stays open.
  socket->state = platform::Winsock::sckClosed;
  StartOwnTurn(0);
  g_vLastPlayType = ComboPair;
  Second();
  Second();
  EXPECT_TRUE(Queued().empty());
  EXPECT_TRUE(g_vTurnClockOn);
  EXPECT_TRUE(g_bTurnOpen);
}

// Each expiry adds one to g_nTimeoutCount up to the limit 3. With g_bIdleAfterBossKey set, the
// fourth expiry leaves the count at 3 but still sends its frame, giving 4 frames.
TEST_F(TableClocksTest, ExpiriesInARowReachTheLimit) {
  g_nTimeoutLimit = 3;
  g_vLastPlayType = ComboPair;
  for (int k = 1; k <= 3; ++k) {
    StartOwnTurn(0);
    Second();
    EXPECT_EQ(g_nTimeoutCount, k);
  }
  g_bIdleAfterBossKey = true;
  StartOwnTurn(0);
  Second();
  EXPECT_EQ(g_nTimeoutCount, 3);
  EXPECT_EQ(Queued().size(), 4u);
}

TEST_F(TableClocksTest, AnotherSeatsTurnRunsOutSilently) {
  StartOwnTurn(0);
  g_bOwnCountdown = false;
  Second();
  EXPECT_TRUE(Queued().empty());
  EXPECT_FALSE(form->Time_Img.Visible());
}

// From 1 the first second reaches 0 and sends nothing; the next one declines the bid, clears
// g_bMyBid, stops the wait clock and hides the bid button.
TEST_F(TableClocksTest, TheBidClockDeclines) {
  g_nCountdown = 1;
  g_vWaitClockOn = true;
  g_bMyBid = true;
  form->btnJiaofen[0].SetVisible(true);
  Second();
  EXPECT_TRUE(Queued().empty());
  Second();
  EXPECT_EQ(Queued(), std::vector<MessageFrame>{BuildBid(2, false)});
  EXPECT_FALSE(g_bMyBid);
  EXPECT_FALSE(g_vWaitClockOn);
  EXPECT_FALSE(form->btnJiaofen[0].Visible());
}

TEST_F(TableClocksTest, TheReadyClockMarksReadyAndLocksTheButton) {
  struct Case {
    bool tableReset, bannerPending;
  } cases[] = {{false, false}, {true, true}};
  for (const Case& c : cases) {
    g_nCountdown = 0;
    g_vWaitClockOn = true;
    g_bTableReset = c.tableReset;
    g_abAnNiuLocked[2] = false;
    g_bShufflePending = g_bSeatChangeRequested = c.bannerPending;
    Second();
    EXPECT_EQ(Queued(), std::vector<MessageFrame>{BuildReady(2)});
    EXPECT_TRUE(g_abAnNiuLocked[2]);
    EXPECT_TRUE(g_bTableReset);
    EXPECT_EQ(form->ImgShuffle.Visible(), c.bannerPending);
    EXPECT_FALSE(g_bShufflePending);
  }
}

// The settlement starts the ready countdown on the very clock the pump
// steps: the green 12 stays for a whole second from the settlement, whenever
// the wait clock stepped last, then the black 11 follows.
TEST_F(TableClocksTest, TheReadyCountdownAfterAHandShowsItsTwelveForASecond) {
  // Time since the last wait-clock step before the settlement: under a second, near a second and
  // several seconds.
  for (int sinceBidStep : {100, 900, 5000}) {
    SCOPED_TRACE(sinceBidStep);
    g_nCountdown = 5;
    g_vWaitClockOn = true;
    g_bMyBid = true;
    Second();
    ASSERT_EQ(g_nCountdown, 4);
    g_vWaitClockOn = g_bMyBid = false;
    host.Advance(sinceBidStep);
    // One settlement per seat bit, 1, 2, 4 and 8.
    for (uint8_t seat : {1, 2, 4, 8}) settlement::ShowSettlement(BuildSettlement({.seatBit = seat}));
    ASSERT_TRUE(g_vWaitClockOn);
    // The pump's ticks through the first second.
    for (int ms = 0; ms < 1000; ms += 50) {
      StepWaitClock();
      EXPECT_EQ(form->Number.Caption(), QStringLiteral("12")) << ms << " ms after the settlement";
      EXPECT_EQ(form->Number.ForeColor(), 0x00FF00u) << ms << " ms after the settlement";
      host.Advance(50);
    }
    // At 1000 ms the clock steps to a black 11.
    StepWaitClock();
    EXPECT_EQ(form->Number.Caption(), QStringLiteral("11"));
    EXPECT_EQ(form->Number.ForeColor(), 0u);
    // At 1500 ms no further step has happened, so the countdown is still 11.
    host.Advance(500);
    StepWaitClock();
    EXPECT_EQ(g_nCountdown, 11);
  }
}

TEST_F(TableClocksTest, NoClockStepsBeforeTheLogin) {
  // Before the login neither clock steps, so the countdown stays at 3.
  g_bLoggedIn = false;
  StartOwnTurn(3);
  Second();
  EXPECT_EQ(g_nCountdown, 3);
}

}  // namespace
