/*
 * Checks Operation_Click, the handler for the turn buttons. Index 0 plays, 1 hints, 2 passes, 3
 * switches the sort order, 4 shows the previous trick and 5 lowers every raised card. Each test
 * builds the hand and the table with the TurnTest helpers, clicks, then reads the raised cards,
 * the queued frames and the globals the handler sets.
 */
#include "turn/play_controls.h"

#include "table_view/hand_sort.h"
#include "turn_test.h"

using namespace shared;
using namespace turn;

namespace {

// Natural card code; id is the byte the play frame carries for the card.
constexpr CardCode N(int rank, int suit = kSpades, int id = 0) {
  return MakeCardCode(rank, suit, false, 0, id);
}

// The same fields as N, but marked wild.
constexpr CardCode W(int rank, int suit = kHearts, int id = 0) {
  return MakeCardCode(rank, suit, true, 0, id);
}

class PlayControlsTest : public testsupport::TurnTest {
 protected:
  // The codes of the raised own cards, in slot order.
  std::vector<CardCode> RaisedCodes() const {
    // A card counts as raised when its Top lies above g_nHandTop. Codes, unlike ranks, tell a wild
    // card from a natural one of the same rank.
    std::vector<CardCode> out;
    const auto& own = g_atSeatHand[0];
    for (int k = 0; k < own.cardCount; ++k)
      if (form->cardImage0[own.cards[k].imageIndex].Top() < g_nHandTop) out.push_back(own.cards[k].code);
    return out;
  }
};

}  // namespace

// Against a single 8, the hints run 9, 11, 13 and then wrap back to 9, each press lowering the
// previous hint. No frame is sent, and g_nRaisedCount stays 0 even with a card up.
TEST_F(PlayControlsTest, HintsCycleThroughTheSuggestions) {
  Hand({N(13), N(11), N(9), N(3)});
  OpenTurn(ComboSingle, {N(8, kHearts)});
  const std::vector<std::vector<int>> want = {{9}, {11}, {13}, {9}};
  for (const auto& w : want) {
    Operation_Click(1);
    EXPECT_EQ(RaisedRanks(), w);
  }
  EXPECT_EQ(g_nRaisedCount, 0);
  EXPECT_TRUE(Queued().empty());
}

// The hint takes a natural card of a rank before a wild card of that rank,
// and a wild card where the hand has no natural card left, in either code
// order. Raising the slot "number of wild cards used so far" instead would
// leave the natural five down and raise the nine twice.
TEST_F(PlayControlsTest, TheHintRaisesTheNaturalCardsAndTheWildCardInEitherOrder) {
  const CardCode wild = W(5, kSpades, 50), five = N(5, kHearts, 5);
  const struct {
    const char* name;
    int16_t keyMode;
    std::vector<CardCode> order;  // the hand after the sort
  } cases[] = {
      {"wild-first order", 1, {wild, N(9), N(8), N(7), five, N(3)}},
      {"16-bit order", 0, {N(9), N(8), N(7), wild, five, N(3)}},
  };
  // Both cases start from the same unsorted hand. Key mode 1 or 0 gives the two slot orders
  // listed, which the assertion checks before the hint runs.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Hand({N(3), five, N(7), N(8), wild, N(9)});
    table_view::SortHandAndRedraw(0, g_atSeatHand[0].cardCount, c.keyMode);
    std::vector<CardCode> order;
    for (int k = 0; k < g_atSeatHand[0].cardCount; ++k) order.push_back(g_atSeatHand[0].cards[k].code);
    ASSERT_EQ(order, c.order);
    // The straight 4..8 to beat: the only answer is 5..9 with the wild card as the six.
    OpenTurn(ComboStraight, {N(4, kClubs), N(5, kClubs), N(6, kClubs), N(7, kClubs), N(8, kClubs)});
    // Reset so that the hint for each case starts from the state of a first press.
    g_bHintsBuilt = false;
    g_nHintCursor = 0;
    Operation_Click(1);
    // Every card but the 3 goes up, taken in sorted slot order.
    std::vector<CardCode> want = c.order;
    std::erase(want, N(3));
    EXPECT_EQ(RaisedCodes(), want);
  }
}

// Nothing beats a single 15, so the hint passes. It sends one frame with byte 15 equal to 1,
// lowers the raised 9, and hides and disables buttons 0 to 2.
TEST_F(PlayControlsTest, AHintWithNothingToBeatTheTablePasses) {
  Hand({N(5), N(4), N(3)});
  OpenTurn(ComboSingle, {N(15, kHearts)});
  Raise({0});
  Operation_Click(1);
  const auto sent = Queued();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0][15], 1);
  EXPECT_TRUE(RaisedRanks().empty());
  EXPECT_FALSE(g_bCanPlay);
  EXPECT_FALSE(g_vTurnClockOn);
  for (int i = 0; i <= 2; ++i) {
    EXPECT_FALSE(form->Operation[i].Visible());
    EXPECT_FALSE(form->Operation[i].Enabled());
  }
}

// When leading, the hint raises the lowest group, the two 4s, and the 13 raised earlier stays up.
TEST_F(PlayControlsTest, TheLeadHintRaisesTheLowestGroupAndLowersNothing) {
  Hand({N(13), N(9), N(4), N(4, kHearts)});
  OpenTurn();
  Raise({0});
  Operation_Click(1);
  EXPECT_EQ(RaisedRanks(), (std::vector<int>{13, 4, 4}));
}

// When leading, pass sends nothing but still resets g_nTimeoutCount. When following, it sends a
// frame whose only non-zero bytes are 3, 6 and 15, then lowers the cards and disables the pass
// button.
TEST_F(PlayControlsTest, PassSendsThePassFrameOnlyWhileFollowing) {
  Hand({N(9), N(5)});
  OpenTurn();
  g_nTimeoutCount = 2;
  Operation_Click(2);
  EXPECT_TRUE(Queued().empty());
  EXPECT_EQ(g_nTimeoutCount, 0);
  EXPECT_TRUE(g_bCanPlay);

  OpenTurn(ComboSingle, {N(15)});
  Raise({0});
  g_nRaisedCount = 1;
  Operation_Click(2);
  const auto sent = Queued();
  ASSERT_EQ(sent.size(), 1u);
  std::vector<int> nonZero;
  for (size_t i = 0; i < sent[0].bytes.size(); ++i)
    if (sent[0].bytes[i]) nonZero.push_back(static_cast<int>(i));
  EXPECT_EQ(nonZero, (std::vector<int>{3, 6, 15}));
  EXPECT_TRUE(RaisedRanks().empty());
  EXPECT_EQ(g_nRaisedCount, 0);
  EXPECT_FALSE(form->Operation[2].Enabled());
}

// With the turn closed, play, hint and pass do nothing. When logged out, play still sends nothing
// even in an open turn.
TEST_F(PlayControlsTest, GatesOfTheTurnButtons) {
  Hand({N(9), N(5)});
  OpenTurn(ComboSingle, {N(3)});
  Raise({0});
  g_bTurnOpen = false;
  for (int16_t i : {0, 1, 2}) Operation_Click(i);
  EXPECT_TRUE(Queued().empty());
  EXPECT_EQ(RaisedRanks(), std::vector<int>{9});
  Operation_Click(5);  // lower all still acts
  EXPECT_TRUE(RaisedRanks().empty());

  g_bTurnOpen = true;
  g_bLoggedIn = false;
  Raise({0});
  Operation_Click(0);
  EXPECT_TRUE(Queued().empty());
}

// A refused play of 9 and 5, which form nothing, still clears g_nTimeoutCount and
// g_bIdleAfterBossKey.
TEST_F(PlayControlsTest, PlayClearsTheIdleFlagsEvenWhenRefused) {
  Hand({N(9), N(5)});
  OpenTurn();
  Raise({0, 1});
  g_nTimeoutCount = 3;
  g_bIdleAfterBossKey = true;
  Operation_Click(0);
  EXPECT_TRUE(ChuPaiVisible());
  EXPECT_EQ(g_nTimeoutCount, 0);
  EXPECT_FALSE(g_bIdleAfterBossKey);
  Operation_Click(5);  // any click hides the notice
  EXPECT_FALSE(ChuPaiVisible());
}

TEST_F(PlayControlsTest, ThePreviousTrickShowsOnceForThreeSeconds) {
  Hand({N(9), N(5)});
  g_bHandInProgress = true;
  g_bPrevTrickAllowed = true;
  g_anTableCards.Count(1) = 1;
  g_anTableCards.Entry(1, 0) = 0;
  g_anPrevTableCards.Count(1) = 1;
  g_anPrevTableCards.Entry(1, 0) = 1;
  form->cardImage1[0].SetVisible(true);
  Operation_Click(4);
  EXPECT_FALSE(form->cardImage1[0].Visible());
  EXPECT_TRUE(form->cardImage1[1].Visible());
  EXPECT_EQ(g_anPrevTrickShown.Count(1), 1);
  EXPECT_TRUE(form->Timerformer.Enabled());
  EXPECT_FALSE(g_bPrevTrickAllowed);
  for (int i = 0; i < 2999; ++i) host.DoEvents();
  EXPECT_FALSE(g_bPrevTrickAllowed);
  host.DoEvents();
  EXPECT_TRUE(g_bPrevTrickAllowed);
}

// Outside a hand, button 3 leaves g_bCodeOrder false. During a hand it toggles the order, and in
// code order the first slot holds a 9.
TEST_F(PlayControlsTest, TheSortButtonSwitchesTheOrderDuringAHand) {
  Hand({N(3), N(9), N(9, kHearts), N(5)});
  Operation_Click(3);
  EXPECT_FALSE(g_bCodeOrder);  // outside a hand nothing changes
  g_bHandInProgress = true;
  Operation_Click(3);
  EXPECT_TRUE(g_bCodeOrder);
  EXPECT_EQ(CardRank(g_atSeatHand[0].cards[0].code), 9);
  Operation_Click(3);
  EXPECT_FALSE(g_bCodeOrder);
}
