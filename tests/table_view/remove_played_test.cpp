/*
 * Checks RemovePlayedFromHand on the own seat's hand. A card counts as played when its picture has
 * left the base line: Play moves it to top 300, while a card lifted by the hover stays. The
 * remaining cards are packed to the front in their order, keeping their picture indices. A hand
 * left with fewer than ten cards is drawn together around g_nHandCentreLeft when the measured card
 * lies more than 70 pixels away. After a recentring, the next one waits until five more cards have
 * left.
 */
#include "table_view/remove_played.h"

#include "table_view_test.h"

using namespace table_view;
using namespace shared;

namespace {

class RemovePlayedTest : public testsupport::TableViewTest {
 protected:
  void SetUp() override {
    TableViewTest::SetUp();
    Prepare(1.0f);
  }
  // n cards in a row laid out from left (step 19.8), slot k picture k, code
  // rank 3 + k.
  void Row(int n, double left) {
    SeatHand& own = g_atSeatHand[0];
    own.cardCount = static_cast<int16_t>(n);
    for (int k = 0; k < n; ++k) {
      own.cards[k] = {MakeCardCode(3 + k, kSpades), static_cast<int16_t>(k)};
      form->cardImage0[k].Move(left + k * 19.8, g_nHandTop);
      form->cardImage0[k].SetVisible(true);
    }
  }
  void Play(std::initializer_list<int> played) {
    for (int k : played) form->cardImage0[k].SetTop(300);
  }
  std::vector<int> Ranks() const {
    std::vector<int> out;
    for (int k = 0; k < g_atSeatHand[0].cardCount; ++k)
      out.push_back(CardRank(g_atSeatHand[0].cards[k].code));
    return out;
  }
};

}  // namespace

TEST_F(RemovePlayedTest, PlayedSlotsLeaveAndTheRestKeepsItsOrder) {
  Row(13, 336.2);
  Play({0, 4, 5, 12});
  form->cardImage0[7].SetTop(g_nHoverTop - 5);  // lifted by the hover: stays
  RemovePlayedFromHand();
  EXPECT_EQ(Ranks(), (std::vector<int>{4, 5, 6, 9, 10, 11, 12, 13, 14}));
  // Slot 0 now holds what was slot 1 and keeps its picture 1; slot 8 keeps picture 11.
  EXPECT_EQ(g_atSeatHand[0].cards[0].imageIndex, 1);
  EXPECT_EQ(g_atSeatHand[0].cards[8].imageIndex, 11);
}

TEST_F(RemovePlayedTest, AShortHandFarFromItsPlaceIsDrawnTogether) {
  g_nHandCentreLeft = 495;
  Row(5, 100);
  Play({3, 4});
  RemovePlayedFromHand();  // 3 left: slot 2 measured at 139.6, far off
  ASSERT_EQ(g_atSeatHand[0].cardCount, 3);
  // The middle of three cards lands on the centre, and the others sit one 19.8 step to each side.
  // g_nRecentreCount records the three cards left.
  EXPECT_FLOAT_EQ(static_cast<float>(form->cardImage0[1].Left()), 495);
  EXPECT_FLOAT_EQ(static_cast<float>(form->cardImage0[0].Left()), 495 - 19.8f);
  EXPECT_FLOAT_EQ(static_cast<float>(form->cardImage0[2].Left()), 495 + 19.8f);
  for (int k = 0; k < 3; ++k) EXPECT_TRUE(form->cardImage0[k].Visible());
  EXPECT_TRUE(g_bHandRecentred);
  EXPECT_EQ(g_nRecentreCount, 3);
}

TEST_F(RemovePlayedTest, TheMeasuredDistanceMustExceed70Pixels) {
  struct Case {
    double offset;
    bool recentred;
  };
  for (const Case& c : {Case{70, false}, Case{70.5, true}, Case{-70.5, true}}) {
    SCOPED_TRACE(c.offset);
    Prepare(1.0f);
    g_nHandCentreLeft = 495;
    // 4 cards: slot 2 is measured.
    Row(4, 495 + c.offset - 2 * 19.8);
    // Slot 2 lands at 495 plus the offset. An offset of exactly 70 is not enough.
    RemovePlayedFromHand();
    EXPECT_EQ(g_bHandRecentred, c.recentred);
  }
}

TEST_F(RemovePlayedTest, TenCardsOrMoreAreNeverRecentred) {
  g_nHandCentreLeft = 495;
  Row(11, 0);
  Play({10});
  RemovePlayedFromHand();
  EXPECT_FALSE(g_bHandRecentred);
  // Ten cards are left here, and slot 0 stays at 0.
  EXPECT_EQ(form->cardImage0[0].Left(), 0);
}

TEST_F(RemovePlayedTest, TheLockHoldsUntilFiveMoreCardsHaveLeft) {
  g_nHandCentreLeft = 495;
  g_bHandRecentred = true;
  g_nRecentreCount = 9;
  Row(6, 0);  // far off, but 9 - 6 = 3: held
  RemovePlayedFromHand();
  // Held: slot 3 stays at 3 x 19.8 = 59.4.
  EXPECT_EQ(form->cardImage0[3].Left(), 3 * 19.8);
  Play({4, 5});  // 4 left: 9 - 4 = 5 releases it
  RemovePlayedFromHand();
  EXPECT_TRUE(g_bHandRecentred);
  EXPECT_EQ(g_nRecentreCount, 4);
  // With four cards, slot 2 takes the centre, and the count is reset to 4.
  EXPECT_FLOAT_EQ(static_cast<float>(form->cardImage0[2].Left()), 495);
}
