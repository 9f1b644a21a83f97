#include "turn/card_selection.h"

#include <QCursor>
#include <QTest>
#include <cmath>

#include "turn_test.h"

using namespace shared;
using namespace turn;

namespace {
constexpr CardCode N(int rank, int suit = kSpades) { return MakeCardCode(rank, suit); }
class CardSelectionTest : public testsupport::TurnTest {};

// The table on show with the pointer off it: each move goes through the
// window system to the picture on top at that point, as the player's mouse
// does, and the platform converts its pixels for the handler.
class CardHoverTest : public CardSelectionTest {
 protected:
  void SetUp() override {
    CardSelectionTest::SetUp();
    form->Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    PointerOff();
  }
  void TearDown() override {
    PointerOff();
    CardSelectionTest::TearDown();
  }
  static void PointerOff() {
    QCursor::setPos(-100, -100);
    QCoreApplication::processEvents();
  }
  platform::Image& Slot(int k) { return form->cardImage0[g_atSeatHand[0].cards[k].imageIndex]; }
  // Moves the pointer to (x, y) [px] of own slot k's picture.
  void PointAt(int k, int x, int y) { QTest::mouseMove(&Slot(k), QPoint(x, y)); }
  // The left part of slot k that the next card leaves visible [px].
  double Strip(int k) { return Slot(k + 1).Left() - Slot(k).Left(); }
  bool Lifted(int k) { return Slot(k).Top() == g_nHoverTop - 5; }
  bool Down(int k) { return Slot(k).Top() == g_nHoverTop; }
};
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

TEST_F(CardHoverTest, ThePointerLiftsACardButNotFromItsLowestPixels) {
  struct Case {
    const char* name;
    int rowsFromBottom;  // the pointer's row, counted up from the card's lowest row (1)
    bool lifts;
  } cases[] = {
      {"middle", 48, true},
      {"sixth row from the bottom", 6, true},
      {"fifth row from the bottom", 5, false},
      {"lowest row", 1, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Hand({N(9), N(7), N(5)});
    g_nHoverCard = -1;
    PointerOff();
    const int height = static_cast<int>(Slot(1).Height());
    PointAt(1, 2, height - c.rowsFromBottom);
    EXPECT_EQ(Lifted(1), c.lifts);
    EXPECT_EQ(g_nHoverCard, c.lifts ? 1 : -1);
  }
}

TEST_F(CardHoverTest, ThePointerNextToALiftedCardsEdgeLeavesTheLiftWhereItIs) {
  Hand({N(9), N(7), N(5)});
  const int middle = static_cast<int>(Slot(0).Height()) / 2;
  PointAt(1, 3, middle);
  ASSERT_TRUE(Lifted(1));
  // On the card to its left, within 3 pixels of the lifted card's left edge.
  const double edge = Strip(0);
  const int near = static_cast<int>(std::floor(edge)) - 1;
  ASSERT_GT(near, edge - 3);
  PointAt(0, near, middle);
  EXPECT_TRUE(Lifted(1));
  EXPECT_TRUE(Down(0));
  PointAt(0, near - 3, middle);  // farther from the edge the card under the pointer takes the lift
  EXPECT_TRUE(Down(1));
  EXPECT_TRUE(Lifted(0));
}

TEST_F(CardHoverTest, TheCardUnderThePointerLiftsOutsideTheTurnOnly) {
  Hand({N(9), N(7), N(5)});
  const int middle = static_cast<int>(Slot(0).Height()) / 2;
  PointAt(1, 3, middle);
  EXPECT_TRUE(Lifted(1));
  EXPECT_EQ(g_nHoverCard, 1);
  PointAt(2, 30, middle);  // the next card takes the lift
  EXPECT_TRUE(Down(1));
  EXPECT_TRUE(Lifted(2));
  // In the turn the lift drops at the next move and no card lifts.
  g_bMyTurn = true;
  PointAt(0, 3, middle);
  EXPECT_TRUE(Down(2));
  EXPECT_EQ(g_nHoverCard, -1);
  EXPECT_TRUE(Down(0));
}

TEST_F(CardHoverTest, ACardJustLoweredDoesNotLiftUnderThePointer) {
  Hand({N(9), N(7), N(5)});
  Raise({1});
  g_nRaisedCount = 1;
  const int middle = static_cast<int>(Slot(0).Height()) / 2;
  QTest::mouseClick(&Slot(1), Qt::LeftButton, {}, QPoint(3, middle));
  ASSERT_TRUE(Down(1));
  PointAt(1, 4, middle);
  EXPECT_TRUE(Down(1));
  PointAt(0, 3, middle);
  EXPECT_TRUE(Lifted(0));
  PointAt(1, 3, middle);
  EXPECT_TRUE(Lifted(1));
}
