#include "turn/card_selection.h"

#include "turn_test.h"

using namespace shared;
using namespace turn;

namespace {
constexpr CardCode N(int rank, int suit = kSpades) { return MakeCardCode(rank, suit); }
class CardSelectionTest : public testsupport::TurnTest {};
}  // namespace

TEST_F(CardSelectionTest, ALeftClickRaisesAndLowersACard) {
  Hand({N(9), N(5)});
  platform::Image& p = form->cardImage0[1];
  cardImage0_MouseDown(1, kLeftButton, 0, 0, 0);
  EXPECT_DOUBLE_EQ(p.Top(), g_nHandTop - p.Height() / 5);
  EXPECT_EQ(g_nRaisedCount, 1);
  cardImage0_MouseDown(1, kLeftButton, 0, 0, 0);
  EXPECT_DOUBLE_EQ(p.Top(), g_nHandTop);
  EXPECT_EQ(g_nRaisedCount, 0);
  EXPECT_EQ(g_nLastLowered, 1);
  EXPECT_EQ(Sounds(), (QStringList{"sys020.wav@main", "sys030.wav@main"}));
}

TEST_F(CardSelectionTest, AHoverLiftedCardIsRaisedFullyByAClick) {
  Hand({N(9), N(5)});
  form->cardImage0[0].SetTop(g_nHoverTop - 5);
  cardImage0_MouseDown(0, kLeftButton, 0, 0, 0);
  EXPECT_EQ(RaisedRanks(), std::vector<int>{9});
  EXPECT_DOUBLE_EQ(form->cardImage0[0].Top(), g_nHandTop - form->cardImage0[0].Height() / 5);
}

TEST_F(CardSelectionTest, APictureOutsideTheHandIsNotRaised) {
  Hand({N(9), N(5)});
  const double top = form->cardImage0[5].Top();
  cardImage0_MouseDown(5, kLeftButton, 0, 0, 0);
  EXPECT_EQ(form->cardImage0[5].Top(), top);
  EXPECT_EQ(g_nRaisedCount, 0);
}

TEST_F(CardSelectionTest, RightClicksPlayOnlyInAnOpenTurn) {
  Hand({N(9), N(5)});
  Raise({0});
  g_nTimeoutCount = 2;
  cardImage0_MouseDown(0, kRightButton, 0, 0, 0);  // outside the turn
  EXPECT_EQ(g_nTimeoutCount, 0);
  EXPECT_TRUE(Queued().empty());
  OpenTurn();
  g_bIdleAfterBossKey = true;
  Pic1_MouseDown(kRightButton, 0, 0, 0);
  EXPECT_EQ(Queued().size(), 1u);
  EXPECT_FALSE(g_bIdleAfterBossKey);
}

TEST_F(CardSelectionTest, AClickOnTheTableOrTheBombClosesThePopups) {
  for (bool bomb : {false, true}) {
    settlement::Score->show();
    chat::Talk->show();
    g_bLoggedIn = false;
    if (bomb)
      bombPlayer_MouseDown(kLeftButton, 0, 0, 0);
    else
      Pic1_MouseDown(kLeftButton, 0, 0, 0);
    EXPECT_FALSE(settlement::Score->isVisible());
  }
}

TEST_F(CardSelectionTest, TheHoverLiftsTheCardUnderThePointerOutsideTheTurn) {
  Hand({N(9), N(7), N(5)});
  cardImage0_MouseMove(1, 0, 0, 150, 150);
  EXPECT_EQ(form->cardImage0[1].Top(), g_nHoverTop - 5);
  EXPECT_EQ(g_nHoverCard, 1);
  cardImage0_MouseMove(2, 0, 0, 150, 150);  // the next card takes the lift
  EXPECT_EQ(form->cardImage0[1].Top(), g_nHoverTop);
  EXPECT_EQ(form->cardImage0[2].Top(), g_nHoverTop - 5);
  // The lowest six pixels start no lift.
  cardImage0_MouseMove(0, 0, 0, 150, (form->cardImage0[0].Height() - 5) * 15);
  EXPECT_EQ(form->cardImage0[0].Top(), g_nHoverTop);
  // In the turn the lift drops at the next move.
  g_bMyTurn = true;
  cardImage0_MouseMove(0, 0, 0, 150, 150);
  EXPECT_EQ(form->cardImage0[2].Top(), g_nHoverTop);
  EXPECT_EQ(g_nHoverCard, -1);
  EXPECT_EQ(form->cardImage0[0].Top(), g_nHoverTop);
}

TEST_F(CardSelectionTest, ACardJustLoweredDoesNotLiftUnderThePointer) {
  Hand({N(9), N(7), N(5)});
  Raise({1});
  g_nRaisedCount = 1;
  cardImage0_MouseDown(1, kLeftButton, 0, 0, 0);
  cardImage0_MouseMove(1, 0, 0, 150, 150);
  EXPECT_EQ(form->cardImage0[1].Top(), g_nHoverTop);
  cardImage0_MouseMove(0, 0, 0, 150, 150);
  cardImage0_MouseMove(1, 0, 0, 150, 150);
  EXPECT_EQ(form->cardImage0[1].Top(), g_nHoverTop - 5);
}
