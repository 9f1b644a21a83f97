/*
 * Checks the two face-up drawing routines on a prepared table at full scale. ShowHandOfSeat sorts
 * a seat's slots in place and lays out their pictures. ShowPlayedCardsSmall lays small pictures in
 * a row above a seat. Each case fills slots with Fill, calls one routine with an explicit count,
 * then reads back slot codes, picture indices and picture positions from the form. The last case
 * shows that a count of zero draws nothing and that out-of-range counts or seats raise
 * RunTimeError.
 */
#include "table_view/face_up_hands.h"

#include "shared/run_time_error.h"
#include "table_view_test.h"

using namespace table_view;
using namespace shared;

namespace {

class FaceUpTest : public testsupport::TableViewTest {
 protected:
  void SetUp() override {
    TableViewTest::SetUp();
    Prepare(1.0f);
  }
  // Writes codes only, with slot k getting picture index k; the seat's cardCount is left as it
  // was, so every call passes its count explicitly.
  void Fill(int seat, const std::vector<CardCode>& codes) {
    for (size_t k = 0; k < codes.size(); ++k)
      g_atSeatHand[seat].cards[k] = {codes[k], static_cast<int16_t>(k)};
  }
};

}  // namespace

TEST_F(FaceUpTest, SortsByRankThenSuitDescending) {
  Fill(2, {0x0E08, 0x0E01, 0x0F04, 0x0302});
  ShowHandOfSeat(2, 4);
  // The expected order is the input sorted descending. Afterwards each slot k names picture k
  // again, and that picture shows the slot's new card.
  const std::vector<CardCode> want = {0x0F04, 0x0E08, 0x0E01, 0x0302};
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(g_atSeatHand[2].cards[k].code, want[k]) << k;
    EXPECT_EQ(g_atSeatHand[2].cards[k].imageIndex, k);
    EXPECT_EQ(form->cardImage2[k].PictureResource(), CardPictureIndex(want[k]));
  }
}

TEST_F(FaceUpTest, AnOpponentsHeldCardsAreCentredOnItsHome) {
  std::vector<CardCode> thirteen;
  for (int r = 3; r <= 15; ++r) thirteen.push_back(MakeCardCode(r, kSpades));
  Fill(1, thirteen);
  g_atSeatHand[1].anchorX = 100;  // moved by the plays; the home is not
  ShowHandOfSeat(1, 13);
  // 3.64 x 80 = 291.2, taken as 291 and halved to 145.
  for (int k = 0; k < 13; ++k) {
    const platform::Image& p = form->cardImage1[k];
    EXPECT_TRUE(p.Visible());
    // The step 17.6 is 0.22 of the 80-pixel card width, and 3.64 is twelve such steps plus one
    // whole card. So the thirteen pictures are centred on the home x of 220, whatever anchorX
    // holds.
    EXPECT_FLOAT_EQ(static_cast<float>(p.Left()), static_cast<float>(220 - 145 + k * 17.6)) << k;
    EXPECT_EQ(p.Top(), 320);
  }
  // One card: home x minus the card's width halved.
  Fill(3, {MakeCardCode(9, kHearts)});
  ShowHandOfSeat(3, 1);
  EXPECT_EQ(form->cardImage3[0].Left(), 800 - 40);
}

TEST_F(FaceUpTest, TheOwnHandIsRedrawnWhereItStands) {
  Fill(0, {MakeCardCode(4, kClubs), MakeCardCode(12, kHearts)});
  form->cardImage0[0].Move(300, 565);
  form->cardImage0[1].Move(320, 565);
  // The own hand keeps the picture positions it already has and only the pictures change, so slot
  // 0 at x 300 now shows the higher card.
  ShowHandOfSeat(0, 2);
  EXPECT_EQ(form->cardImage0[0].PictureResource(), CardPictureIndex(MakeCardCode(12, kHearts)));
  EXPECT_EQ(form->cardImage0[0].Left(), 300);
  EXPECT_TRUE(form->cardImage0[1].Visible());
}

TEST_F(FaceUpTest, PlayedCardsSmallAboveTheSeatsLine) {
  Fill(0, {MakeCardCode(5, kDiamonds), MakeCardCode(6, kSpades), MakeCardCode(13, kHearts)});
  ShowPlayedCardsSmall(0, 3);
  const double w = form->SmallcardImage0[0].Width();
  const double h = form->SmallcardImage0[0].Height();
  // Three small cards span one width plus two quarter-width overlaps. The span is rounded, then
  // halved by integer division, before it is taken from the seat-0 centre of 500.
  const int half = static_cast<int>(std::nearbyint((2 * 0.25 + 1) * w)) / 2;
  for (int k = 0; k < 3; ++k) {
    const platform::Image& p = form->SmallcardImage0[k];
    EXPECT_TRUE(p.Visible());
    // Seat 0's small row sits 10 pixels above its line at 565, measured from the picture's own
    // height.
    EXPECT_FLOAT_EQ(static_cast<float>(p.Top()), static_cast<float>(565 - h - 10));
    EXPECT_FLOAT_EQ(static_cast<float>(p.Left()), static_cast<float>(500 - half + k * 0.25 * w));
  }
  EXPECT_EQ(form->SmallcardImage0[0].PictureResource(), 927 + 13 * 2 + 13);  // king of hearts

  Fill(3, {MakeCardCode(7, kClubs)});
  ShowPlayedCardsSmall(3, 1);
  EXPECT_FLOAT_EQ(static_cast<float>(form->SmallcardImage3[0].Top()),
                  static_cast<float>(320 - form->SmallcardImage3[0].Height() - 10));
}

TEST_F(FaceUpTest, ZeroCardsDrawNothingAndBadCountsRaiseForTheSettlementsGuard) {
  ShowHandOfSeat(1, 0);
  ShowPlayedCardsSmall(1, 0);
  // After the zero-count calls, small pictures 0 to 12 all stay hidden.
  for (int k = 0; k <= 12; ++k) EXPECT_FALSE(form->SmallcardImage1[k].Visible());
  struct Case {
    int position, count;
    bool small;
  };
  // Each of these raises: a small count of 14, a full count of 28, and seats 4 and -1.
  for (const Case& c : {Case{1, 14, true}, Case{1, 28, false}, Case{4, 1, false}, Case{-1, 1, true}}) {
    SCOPED_TRACE(testing::Message() << c.position << " " << c.count << " " << c.small);
    EXPECT_THROW(c.small ? ShowPlayedCardsSmall(c.position, c.count) : ShowHandOfSeat(c.position, c.count),
                 RunTimeError);
  }
}
