/*
 * Tests the card picture functions of the table view at full and reduced scale: which picture
 * indexes are accepted, which resource each accepted index draws into a seat's image, and what a
 * refused index, an unknown position or an index past the tables does. Each test starts from the
 * table-view fixture prepared at scale 1.0.
 */
#include "table_view/card_pictures.h"

#include "shared/run_time_error.h"
#include "table_view_test.h"

using namespace table_view;
using namespace shared;

namespace {

class CardPicturesTest : public testsupport::TableViewTest {
 protected:
  void SetUp() override {
    TableViewTest::SetUp();
    Prepare(1.0f);
  }
};

}  // namespace

TEST_F(CardPicturesTest, IndexesThatNameAPictureOrARowWithoutOneAreTaken) {
  // The last value is -21, past the tables yet accepted by this check.
  for (int16_t i : {3, 15, 16, 17, 18, 19, 31, 35, 47, 51, 63, 80, 81, 82, 83, 127, -1 * 16 - 5}) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(IsDrawablePictureIndex(i));
  }
  for (int16_t i : {0, 1, 2, 32, 33, 34, 48, 49, 50, 64, 65, 66, 96, 128, -1, 200}) {
    SCOPED_TRACE(i);
    EXPECT_FALSE(IsDrawablePictureIndex(i));
  }
}

TEST_F(CardPicturesTest, DrawsTheFaceOfEachSizeIntoTheSeatsElement) {
  struct Case {
    int16_t position, element, picture;
    int wantGif;
  };
  // Position, element, index and the resource wanted; at full scale each face draws the resource
  // equal to its index.
  const Case cases[] = {
      {0, 5, 51, 51}, {1, 26, 3, 3}, {2, 0, 16, 16}, {3, 13, 18, 18}, {0, 2, 63, 63},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.position << "/" << c.element << "/" << c.picture);
    DrawCardImage(c.position, c.element, c.picture);
    platform::ControlArray<platform::Image>* big[] = {&form->cardImage0, &form->cardImage1, &form->cardImage2,
                                                      &form->cardImage3};
    EXPECT_EQ((*big[c.position])[c.element].PictureResource(), c.wantGif);
  }
  DrawSmallCardImage(2, 12, 3 + 16 * 3);  // three of spades: 927 + 39 + 3
  EXPECT_EQ(form->SmallcardImage2[12].PictureResource(), 969);
  // A drawable index leaves the table window as it was.
  EXPECT_EQ(form->WindowState(), table_window::vbNormal);
}

TEST_F(CardPicturesTest, TheReducedScaleDrawsTheReducedFaces) {
  Prepare(0.78125f);
  DrawCardImage(1, 0, 14 + 16 * 2);  // ace of hearts: 287 + 14 + 26
  EXPECT_EQ(form->cardImage1[0].PictureResource(), 327);
  DrawCardImage(1, 1, 17);
  EXPECT_EQ(form->cardImage1[1].PictureResource(), 354);
}

TEST_F(CardPicturesTest, ARefusedIndexMinimisesTheTableRestoresTheLobbyAndDrawsNothing) {
  // A face drawn first shows that a refused index leaves it untouched.
  DrawCardImage(0, 4, 51);
  for (int16_t refused : {0, 2, 34, 50, 64, 96, 128, -1}) {
    SCOPED_TRACE(refused);
    form->SetWindowState(table_window::vbNormal);
    // Cleared each round, so the check below sees only this draw's commands.
    lobby.events.clear();
    DrawCardImage(0, 4, refused);
    EXPECT_EQ(form->WindowState(), table_window::vbMinimized);
    // Exactly one restore command goes to the lobby per refusal.
    EXPECT_EQ(lobby.SysCommands(), std::vector<int32_t>{platform::SC_RESTORE});
    EXPECT_EQ(form->cardImage0[4].PictureResource(), 51);
  }
  // The test comes before the position: position 7 still minimises.
  form->SetWindowState(table_window::vbNormal);
  // Index 33 is refused, so the position, 7, is never looked at.
  DrawSmallCardImage(7, 0, 33);
  EXPECT_EQ(form->WindowState(), table_window::vbMinimized);
}

TEST_F(CardPicturesTest, AnUnknownPositionDoesNothing) {
  DrawCardImage(4, 0, 51);
  DrawCardImage(-1, 0, 51);
  EXPECT_EQ(form->WindowState(), table_window::vbNormal);
  // Neither call drew anything, so the element keeps its initial resource 0.
  EXPECT_EQ(form->cardImage0[0].PictureResource(), 0);
}

TEST_F(CardPicturesTest, IndexesPastTheTablesOrEmptyEntriesRaiseForTheCallersGuard) {
  struct Case {
    int16_t picture;
    bool small;
    ErrorNumber want;
  };
  const Case cases[] = {
      {80, false, ErrorNumber::SubscriptOutOfRange},
      {-21, false, ErrorNumber::SubscriptOutOfRange},
      {18, true, ErrorNumber::TypeMismatch},  // no small card back
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.picture);
    try {
      // Whichever draw raises, the catch checks the error number and the picture stays unset.
      c.small ? DrawSmallCardImage(1, 0, c.picture) : DrawCardImage(1, 0, c.picture);
      ADD_FAILURE() << "no error";
    } catch (const RunTimeError& e) {
      EXPECT_EQ(e.Number(), c.want);
    }
    EXPECT_EQ(form->cardImage1[0].PictureResource(), 0);
  }
}

TEST_F(CardPicturesTest, OnlyTheOwnHandsSlotsCountAsInTheHand) {
  EXPECT_FALSE(IsImageInMyHand(0));  // empty hand
  // Seat 0 holds the own hand; only its first cardCount slots are searched.
  SeatHand& own = g_atSeatHand[0];
  own.cardCount = 3;
  own.cards[0].imageIndex = 7;
  own.cards[1].imageIndex = 2;
  own.cards[2].imageIndex = 11;
  own.cards[3].imageIndex = 5;  // past the count: a played card
  for (int16_t e : {7, 2, 11}) EXPECT_TRUE(IsImageInMyHand(e)) << e;
  // 0 and -1 fail although slot 0 of the hand is not among them; 26 is outside the count.
  for (int16_t e : {5, 0, -1, 26}) EXPECT_FALSE(IsImageInMyHand(e)) << e;
}
