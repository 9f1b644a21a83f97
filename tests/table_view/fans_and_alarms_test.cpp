/*
 * Checks how the side fans and the low-card alarm follow a seat's card count. FanGifFor and
 * AlarmGifFor are checked as plain lookups against tables of picture indices, at full scale 1.0
 * and reduced scale 0.78125. The other cases drive ShowPlay through PlayDownTo and read the fan
 * pictures shanImage, the lamps Waring and the recorded sounds; the fan and lamp arrays are
 * indexed by seat minus one. Dropping to two or one cards starts the voice, the alarm sound and
 * the lamp. Each sound switch silences only its own part, and a lit lamp stays lit after the hand
 * empties.
 */
#include "table_view/fans_and_alarms.h"

#include "table_view/show_play.h"
#include "table_view_test.h"

using namespace table_view;
using namespace shared;

namespace {

class FansTest : public testsupport::TableViewTest {
 protected:
  void SetUp() override {
    TableViewTest::SetUp();
    Prepare(1.0f);
  }
  // Seat [1-3] holding `held` cards plays n singles' worth of cards.
  void PlayDownTo(int seat, int held, int left) {
    g_atSeatHand[seat].cardCount = static_cast<int16_t>(held);
    for (int k = 0; k <= 26; ++k) g_atSeatHand[seat].cards[k].imageIndex = static_cast<int16_t>(k);
    // Setting voiceNo to the seat number and sex per seat fixes which voice file names the sound
    // assertions expect.
    g_atUserInfo[seat].voiceNo = QString::number(seat);
    g_atUserInfo[seat].sex = seat == 3 ? 1 : 0;
    std::vector<CardCode> cards(held - left, MakeCardCode(9, kHearts));
    // Leaves only this play's sounds for Sounds() to return.
    sound->events.clear();
    // One card leaving is played as a single and more as a straight, so the combination sound is
    // known in advance.
    ShowPlay(PlayFrame(kSeatBit[seat], held - left == 1 ? ComboSingle : ComboStraight, cards));
  }
};

}  // namespace

TEST_F(FansTest, EveryCountHasItsFanAtBothScales) {
  struct Row {
    int seat;
    std::array<int, 13> full, reduced;  // counts 1..13
  };
  const Row rows[] = {
      {1,
       {357, 369, 441, 442, 443, 444, 366, 363, 363, 363, 363, 360, 360},
       {377, 389, 433, 434, 435, 436, 386, 383, 383, 383, 383, 380, 380}},
      {2,
       {631, 632, 633, 634, 635, 636, 637, 639, 639, 639, 639, 630, 630},
       {641, 642, 643, 644, 645, 646, 647, 649, 649, 649, 649, 610, 610}},
      {3,
       {356, 368, 445, 446, 447, 448, 365, 362, 362, 362, 362, 359, 359},
       {376, 388, 437, 438, 439, 440, 385, 382, 382, 382, 382, 379, 379}},
  };
  for (const float scale : {1.0f, 0.78125f}) {
    Prepare(scale);
    for (const Row& r : rows)
      for (int c = 1; c <= 13; ++c) {
        SCOPED_TRACE(testing::Message() << "seat " << r.seat << " count " << c << " scale " << scale);
        // Full scale is passed as a flag, and row entry c - 1 holds the picture for a count of c.
        EXPECT_EQ(FanGifFor(r.seat, c, scale == 1.0f), (scale == 1.0f ? r.full : r.reduced)[c - 1]);
      }
    // Fifteen cards give the same picture as twelve and thirteen.
    EXPECT_EQ(FanGifFor(1, 15, scale == 1.0f), scale == 1.0f ? 360 : 380);  // a landlord's hand
  }
}

TEST_F(FansTest, TheAlarmPictureByColourDepthAndScale) {
  struct Case {
    int seat;
    bool blue;
    int depth;
    bool full;
    int want;
  };
  const Case cases[] = {
      {1, false, 32, true, 852}, {2, false, 32, false, 856}, {3, true, 32, true, 854},
      {1, true, 32, false, 858}, {1, false, 16, true, 881},  {2, false, 16, true, 880},
      {3, false, 16, true, 881}, {3, false, 16, false, 880},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.seat << c.blue << c.depth << c.full);
    EXPECT_EQ(AlarmGifFor(c.seat, c.blue, c.depth, c.full), c.want);
  }
}

TEST_F(FansTest, AFanShrinksInItsPlaceAndTheOneCardFanLiesLower) {
  PlayDownTo(1, 13, 9);
  const platform::Image& fan = form->shanImage[0];
  // In the full-scale table, count 9 for seat 1 is 363; at nine cards there is no lamp and no
  // alarm sound yet.
  EXPECT_EQ(fan.PictureResource(), 363);
  EXPECT_TRUE(fan.Visible());
  EXPECT_EQ(fan.Top(), 240);
  EXPECT_FALSE(form->Waring[0].Visible());
  EXPECT_TRUE(Sounds().filter(QStringLiteral("baojing")).isEmpty());

  PlayDownTo(1, 9, 2);
  EXPECT_EQ(fan.PictureResource(), 369);
  // The fan keeps its top of 240 at two cards. Only the one-card fans of seats 2 and 3 are checked
  // at other tops, 120 and 320.
  EXPECT_EQ(fan.Top(), 240);
  PlayDownTo(2, 3, 1);
  EXPECT_EQ(form->shanImage[1].PictureResource(), 631);
  EXPECT_EQ(form->shanImage[1].Top(), 120);
  PlayDownTo(3, 2, 1);
  EXPECT_EQ(form->shanImage[2].Top(), 320);
}

TEST_F(FansTest, TwoAndOneCardsWarnWithVoiceAlarmAndSound) {
  for (int left : {2, 1}) {
    SCOPED_TRACE(left);
    Prepare(1.0f);
    PlayDownTo(3, 5, left);
    const QStringList have = Sounds();
    // The assertion ends the case before have[1] and have[2] are read if fewer sounds were made.
    ASSERT_EQ(have.size(), 3);  // the combination sound, the voice, the warning
    EXPECT_TRUE(have[1] ==
                    "v3qmt30106"
                    "01.wav@ch3" ||
                have[1] ==
                    "v3qmt30106"
                    "02.wav@ch3")
        << have[1].toStdString();
    EXPECT_EQ(have[2], "baojing.wav@main");
    const auto& lamp = form->Waring[2];
    EXPECT_TRUE(lamp.Visible());
    EXPECT_EQ(lamp.loops(), 0);
    EXPECT_GT(lamp.FrameCount(), 0);
  }
}

TEST_F(FansTest, TheSwitchesSilenceTheirParts) {
  g_bVoiceOn = false;
  PlayDownTo(2, 4, 2);
  // With the voice off, only the straight sound and the alarm play, and the lamp still shows.
  EXPECT_EQ(Sounds(), (QStringList{"shunzi.wav@ch3", "baojing.wav@main"}));
  EXPECT_TRUE(form->Waring[1].Visible());

  // Prepare restores the switches, so only the system sound is off in this half, and then only the
  // seat-2 voice is heard.
  Prepare(1.0f);
  g_bSystemSoundOn = false;
  PlayDownTo(2, 4, 2);
  ASSERT_EQ(Sounds().size(), 1);
  EXPECT_TRUE(Sounds()[0].startsWith("v3qmt2000"));
  EXPECT_TRUE(form->Waring[1].Visible());
}

TEST_F(FansTest, TheTopSeatsLampStandsBesideTheTopSeatAtBothScales) {
  for (const float scale : {1.0f, 0.78125f}) {
    Prepare(scale);
    PlayDownTo(2, 3, 2);
    const auto& lamp = form->Waring[1];
    EXPECT_TRUE(lamp.Visible());
    // The lamp's position scales with the table, from 380 by 110 at full scale.
    EXPECT_DOUBLE_EQ(lamp.Left(), 380 * scale);
    EXPECT_DOUBLE_EQ(lamp.Top(), 110 * scale);
  }
}

TEST_F(FansTest, AStartedLampKeepsRunningAfterTheSeatEmptiesItsHand) {
  PlayDownTo(1, 4, 2);
  ASSERT_TRUE(form->Waring[0].Visible());
  // Playing the last two cards leaves the lamp lit, hides the fan and marks seat 1 out. No second
  // alarm sound plays, and PlayDownTo cleared the earlier events, so only this play's sounds are
  // checked.
  PlayDownTo(1, 2, 0);
  EXPECT_TRUE(form->Waring[0].Visible());
  EXPECT_FALSE(form->shanImage[0].Visible());
  EXPECT_EQ(g_nOutSeat, 1);
  EXPECT_TRUE(Sounds().filter(QStringLiteral("baojing")).isEmpty());
}
