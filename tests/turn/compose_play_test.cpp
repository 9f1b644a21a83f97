/*
 * Checks PlaySelectedCards, which turns the raised own cards into a play. Depending on the
 * combination and on the table's last play, it either shows the refusal notice or sends one
 * MsgPlay frame. On a play it lays the cards on the table and closes up the rest of the hand. A
 * selection with several readings opens the chooser, or in hosted mode passes while following.
 * Each test fills the hand with Hand, opens the turn with OpenTurn, raises slots with Raise and
 * reads the sent frames back through Queued.
 */
#include "turn/compose_play.h"

#include "turn_test.h"

using namespace shared;
using namespace turn;

namespace {

// Natural card code; the id argument becomes the byte the play frame carries for the card.
constexpr CardCode N(int rank, int suit = kSpades, int id = 0) {
  return MakeCardCode(rank, suit, false, 0, id);
}
// The same as N but marked wild, which lets a card stand in for a missing rank.
constexpr CardCode W(int rank, int suit = kHearts, int id = 0) {
  return MakeCardCode(rank, suit, true, 0, id);
}

class ComposePlayTest : public testsupport::TurnTest {};

}  // namespace

// A lastType of 0 with no last cards is a lead. Any other type is a follow, which needs the same
// type ranked higher, or a bomb.
TEST_F(ComposePlayTest, SelectionsAreRefusedOrPlayedByTypeAndTable) {
  struct Case {
    const char* name;
    std::vector<CardCode> hand;
    std::vector<int> raised;
    int lastType;
    std::vector<CardCode> last;
    bool played;
    int type;  // byte 18 when played
  } cases[] = {
      {"lead: a single", {N(9), N(5)}, {0}, 0, {}, true, ComboSingle},
      {"lead: two odd cards form nothing", {N(9), N(5)}, {0, 1}, 0, {}, false, 0},
      {"lead: a straight",
       {N(7), N(6), N(5), N(4), N(3), N(13)},
       {0, 1, 2, 3, 4},
       0,
       {},
       true,
       ComboStraight},
      {"lead: three with a wild card",
       {N(7), N(7, kHearts), W(9), N(3)},
       {0, 1, 2},
       0,
       {},
       true,
       ComboTriple},
      {"follow: a higher pair",
       {N(9), N(9, kHearts), N(3)},
       {0, 1},
       ComboPair,
       {N(5), N(5, kHearts)},
       true,
       ComboPair},
      {"follow: a lower pair",
       {N(4), N(4, kHearts), N(3)},
       {0, 1},
       ComboPair,
       {N(5), N(5, kHearts)},
       false,
       0},
      {"follow: another type", {N(9), N(3)}, {0}, ComboPair, {N(5), N(5, kHearts)}, false, 0},
      {"follow: a natural bomb beats a pair",
       {N(8), N(8, kHearts), N(8, kClubs), N(8, kDiamonds), N(3)},
       {0, 1, 2, 3},
       ComboPair,
       {N(5), N(5, kHearts)},
       true,
       ComboHardBomb},
      {"follow: a pair with a wild card",
       {N(11), W(4), N(3)},
       {0, 1},
       ComboPair,
       {N(5), N(5, kHearts)},
       true,
       ComboPair},
  };
  // Prepare, Hand and OpenTurn run again for every case, so no raised card or queued frame carries
  // over from the previous case.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Prepare(1.0f);
    Hand(c.hand);
    OpenTurn(c.lastType, c.last);
    Raise(c.raised);
    // Taken before the play, so the hand's shrink can be checked against the number of raised
    // slots.
    const int before = g_atSeatHand[0].cardCount;
    PlaySelectedCards();
    const auto sent = Queued();
    // A refused selection must keep the notice shown, send nothing and leave every raised card up
    // with the turn still playable.
    if (!c.played) {
      EXPECT_TRUE(ChuPaiVisible());
      EXPECT_TRUE(sent.empty());
      EXPECT_EQ(RaisedRanks().size(), c.raised.size());
      EXPECT_TRUE(g_bCanPlay);
      continue;
    }
    // A played selection sends one frame with byte 15 equal to 2 and byte 18 equal to the
    // combination. The raised cards move to table row 0, and the clock stops with the countdown
    // back at 20.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].MsgNo(), MsgPlay);
    EXPECT_EQ(sent[0][15], 2);
    EXPECT_EQ(sent[0][18], c.type);
    EXPECT_EQ(g_atSeatHand[0].cardCount, before - static_cast<int>(c.raised.size()));
    EXPECT_EQ(g_anTableCards.Count(0), static_cast<int>(c.raised.size()));
    EXPECT_FALSE(g_bCanPlay);
    EXPECT_FALSE(g_vTurnClockOn);
    EXPECT_EQ(g_nCountdown, 20);
    EXPECT_FALSE(form->Operation[0].Visible());
    EXPECT_FALSE(form->Operation[0].Enabled());
    EXPECT_FALSE(form->Number.Visible());
    EXPECT_TRUE(RaisedRanks().empty());
  }
}

// Five of thirteen cards are played from anchorX 500. The played cards start at 415.4 and step
// 0.22 of a card width. The eight left close up, with the first at 385.7.
TEST_F(ComposePlayTest, ThePlayedCardsLieOnTheTableAndTheRestCloseUp) {
  Hand({N(13), N(12), N(11), N(10), N(9), N(8), N(7), N(6), N(5), N(4), N(3), N(3, kHearts), N(4, kHearts)});
  g_atSeatHand[0].anchorX = 500;
  OpenTurn();
  Raise({4, 5, 6, 7, 8});  // 9 down to 5
  PlaySelectedCards();
  const double w = form->cardImage0[4].Width();
  EXPECT_DOUBLE_EQ(w, form->cardImage1[0].Width());
  // Position order: the reading runs 5..9, so the 5 (picture 8) comes first.
  EXPECT_NEAR(form->cardImage0[8].Left(), 415.4, 1e-3);
  EXPECT_NEAR(form->cardImage0[7].Left(), 415.4 + 0.22 * w, 1e-3);
  EXPECT_EQ(form->cardImage0[8].Top(), g_atSeatHand[0].anchorY);
  // The table row lists the pictures in position order: the 5 is picture 8, first, and the 9 is
  // picture 4, last.
  EXPECT_EQ(g_anTableCards.Entry(0, 0), 8);
  EXPECT_EQ(g_anTableCards.Entry(0, 4), 4);
  ASSERT_EQ(g_atSeatHand[0].cardCount, 8);
  EXPECT_NEAR(form->cardImage0[g_atSeatHand[0].cards[0].imageIndex].Left(), 385.7, 1e-3);
  EXPECT_FALSE(ChuPaiVisible());
}

// The rest of the hand closes up on the row the deal lays out, positions
// kept in single precision like every Left: with 14 cards left at full
// scale the fifth card stands at 405.5, a whole 20 pixels right of its
// neighbour at 385.7 (386).
TEST_F(ComposePlayTest, TheRestOfTheHandClosesUpOnTheDealtRow) {
  Hand({N(15), N(14), N(13), N(12), N(11), N(10), N(9), N(8), N(7), N(6), N(5), N(4), N(3), N(4, kHearts),
        N(3, kHearts)});
  g_atSeatHand[0].anchorX = 500;
  OpenTurn();
  // Slot 14 is the last card, the 3 of hearts, which leaves fourteen cards in the hand.
  Raise({14});
  PlaySelectedCards();
  ASSERT_EQ(g_atSeatHand[0].cardCount, 14);
  const platform::Image& fourth = form->cardImage0[g_atSeatHand[0].cards[3].imageIndex];
  const platform::Image& fifth = form->cardImage0[g_atSeatHand[0].cards[4].imageIndex];
  EXPECT_EQ(fifth.Left(), 405.5);
  EXPECT_EQ(fourth.x(), 386);
  EXPECT_EQ(fifth.x(), 406);
}

// With nothing raised, no frame goes out, no refusal notice shows and the turn stays playable.
TEST_F(ComposePlayTest, NoCardRaisedDoesNothing) {
  Hand({N(9), N(5)});
  OpenTurn();
  PlaySelectedCards();
  EXPECT_TRUE(Queued().empty());
  EXPECT_FALSE(ChuPaiVisible());
  EXPECT_TRUE(g_bCanPlay);
}

// A card at the hover height g_nHoverTop - 5 counts as selected. Byte 17 carries the card count 1,
// and the hand drops to one card.
TEST_F(ComposePlayTest, AHoverLiftedCardPlaysAsASingle) {
  Hand({N(9), N(5)});
  OpenTurn();
  form->cardImage0[1].SetTop(g_nHoverTop - 5);
  PlaySelectedCards();
  const auto sent = Queued();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0][17], 1);
  EXPECT_EQ(g_atSeatHand[0].cardCount, 1);
}

// Clearing g_bTurnOpen after OpenTurn leaves the turn expired. The raised 9 stays raised, and both
// cards stay in the hand.
TEST_F(ComposePlayTest, AnExpiredTurnSendsNothingAndMovesNoCard) {
  Hand({N(9), N(5)});
  OpenTurn();
  g_bTurnOpen = false;
  Raise({0});
  PlaySelectedCards();
  EXPECT_TRUE(Queued().empty());
  EXPECT_EQ(g_atSeatHand[0].cardCount, 2);
  EXPECT_EQ(RaisedRanks(), std::vector<int>{9});
  EXPECT_FALSE(g_bCanPlay);  // the clock was already stopped
  EXPECT_FALSE(form->Operation[0].Visible());
}

// 9, 8, 7, 6 with a wild 5 gives more than one reading. The chooser opens with the table window
// disabled, and its first label shows the first reading's caption for five cards. Nothing is sent,
// and the clock keeps running.
TEST_F(ComposePlayTest, SeveralReadingsOpenTheChooserWithTheTableDisabled) {
  Hand({N(9), N(8), N(7), N(6), W(5), N(3)});
  OpenTurn();
  Raise({0, 1, 2, 3, 4});
  PlaySelectedCards();
  ASSERT_TRUE(frmSelect);
  EXPECT_GE(g_nReadingCount, 2);
  EXPECT_FALSE(form->isEnabled());
  EXPECT_TRUE(frmSelect->isVisible());
  EXPECT_EQ(frmSelect->lbSelect[0].Caption(), ReadingCaption(g_anReadings[0], 5));
  EXPECT_TRUE(frmSelect->lbSelect[0].Visible());
  EXPECT_TRUE(Queued().empty());
  EXPECT_TRUE(g_bCanPlay);
  EXPECT_TRUE(g_vTurnClockOn);
}

// Following a straight in hosted mode, the same ambiguous selection sends one frame with byte 15
// equal to 1, as a pass does in the other tests. It lowers the cards, ends the turn and opens no
// chooser.
TEST_F(ComposePlayTest, HostedModePassesOnSeveralReadingsWhileFollowing) {
  g_bHostedMode = true;
  Hand({N(10), N(9), N(8), N(7), W(5), N(3)});
  OpenTurn(ComboStraight, {N(3), N(4), N(5), N(6), N(7)});
  Raise({0, 1, 2, 3, 4});
  PlaySelectedCards();
  const auto sent = Queued();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0][15], 1);
  EXPECT_TRUE(RaisedRanks().empty());
  EXPECT_FALSE(g_bCanPlay);
  EXPECT_FALSE(form->Operation[2].Visible());
  EXPECT_FALSE(frmSelect);
}

// When leading, hosted mode lowers the cards but queues nothing, and leaves the clock on and the
// turn playable.
TEST_F(ComposePlayTest, HostedModeLeadingSendsNoPassAndLeavesTheClockToPlay) {
  g_bHostedMode = true;
  Hand({N(9), N(8), N(7), N(6), W(5), N(3)});
  OpenTurn();
  Raise({0, 1, 2, 3, 4});
  PlaySelectedCards();
  EXPECT_TRUE(Queued().empty());
  EXPECT_TRUE(RaisedRanks().empty());
  EXPECT_TRUE(g_vTurnClockOn);
  EXPECT_TRUE(g_bCanPlay);
}
