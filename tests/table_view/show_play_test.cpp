/*
 * Checks ShowPlay, which reads a played-cards frame built by PlayFrame from a seat bit, a
 * combination type and the cards. For another seat, it lowers the hand count and records the
 * pictures used in g_anTableCards, first moving that seat's earlier record to g_anPrevTableCards.
 * It then draws the cards from the seat's anchor and makes the play the one to beat. The own
 * seat's echo only sounds and can mark the seat out. Around this, ShowPlay plays the combination
 * sound and handles a natural bomb's doubling, voice, animation and bubble. Bad counts raise
 * before any state changes, and a table torn down during the bomb's wait stops the drawing.
 */
#include "table_view/show_play.h"

#include "shared/run_time_error.h"
#include "table_view/deal.h"
#include "table_view_test.h"

using namespace table_view;
using namespace shared;

namespace {

std::vector<CardCode> Cards(int n, int firstRank = 3) {
  std::vector<CardCode> out;
  // Clubs of consecutive ranks from firstRank, wrapping every 13 cards.
  for (int k = 0; k < n; ++k) out.push_back(MakeCardCode(firstRank + k % 13, kClubs));
  return out;
}

class ShowPlayTest : public testsupport::TableViewTest {
 protected:
  void SetUp() override {
    TableViewTest::SetUp();
    Prepare(1.0f);
    Dealt();
  }
  // The state a deal leaves: 13 cards a seat, opponents' slot k picture k.
  void Dealt() {
    for (int seat = 0; seat < 4; ++seat) {
      g_atSeatHand[seat].cardCount = 13;
      for (int k = 0; k <= 26; ++k) g_atSeatHand[seat].cards[k].imageIndex = static_cast<int16_t>(k);
    }
    for (int seat = 1; seat <= 3; ++seat) g_atUserInfo[seat].voiceNo = QString::number(seat);
    // Seat 3 gets sex 1, which changes its voice file names.
    g_atUserInfo[3].sex = 1;
  }
  platform::ControlArray<platform::Image>& SeatCards(int seat) {
    platform::ControlArray<platform::Image>* arrays[] = {&form->cardImage0, &form->cardImage1,
                                                         &form->cardImage2, &form->cardImage3};
    return *arrays[seat];
  }
};

}  // namespace

TEST_F(ShowPlayTest, EachSeatsPlayIsDrawnInItsAreaAndBecomesThePlayToBeat) {
  struct Case {
    int seat;
    int n;
    double anchorX;
  };
  // anchorX is the left edge the play is drawn from, and for each seat it moves left as the play
  // grows.
  const Case cases[] = {
      {1, 1, 165},  {1, 6, 155}, {1, 10, 100}, {2, 5, 380},  {2, 9, 320},
      {2, 12, 275}, {3, 2, 625}, {3, 7, 525},  {3, 11, 325},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "seat " << c.seat << " n " << c.n);
    Prepare(1.0f);
    Dealt();
    const std::vector<CardCode> cards = Cards(c.n);
    ShowPlay(PlayFrame(kSeatBit[c.seat], ComboStraight, cards));
    const SeatHand& hand = g_atSeatHand[c.seat];
    EXPECT_EQ(hand.anchorX, c.anchorX);
    EXPECT_EQ(hand.cardCount, 13 - c.n);
    EXPECT_EQ(g_anPlayedSoFar[c.seat], c.n);
    EXPECT_EQ(g_anTableCards.Count(c.seat), c.n);
    EXPECT_EQ(g_vLastPlayType, ComboStraight);
    EXPECT_EQ(g_nLastPlayCount, c.n);
    for (int j = 0; j < c.n; ++j) {
      EXPECT_EQ(g_anLastPlayCards[j], cards[j]);
      // With nothing played yet, card j uses picture j.
      EXPECT_EQ(g_anTableCards.Entry(c.seat, j), j);
      const platform::Image& p = SeatCards(c.seat)[j];
      EXPECT_TRUE(p.Visible());
      EXPECT_EQ(p.PictureResource(), CardPictureIndex(cards[j]));
      // Example: seat 1 playing one card gives (0.11 + 0.39) x 90 = 45 past anchorX 165, so x is
      // 210. Each further card adds 0.22 x 80 = 17.6.
      EXPECT_DOUBLE_EQ(p.Left(), (c.n * 0.11 + 0.39) * 90 + c.anchorX + j * 0.22 * 80);
      EXPECT_EQ(p.Top(), hand.anchorY);
      EXPECT_EQ(p.Width(), 80);
    }
    // The picture after the play stays hidden.
    EXPECT_FALSE(SeatCards(c.seat)[c.n].Visible());
  }
}

TEST_F(ShowPlayTest, TheTopSeatSitsLowerAtTheReducedScaleAndOffsetsScaleTwice) {
  Prepare(0.78125f);
  Dealt();
  ShowPlay(PlayFrame(kSeatBit[2], ComboPair, Cards(2)));
  const platform::Image& second = form->cardImage2[1];
  EXPECT_EQ(g_atSeatHand[2].anchorX, 297);  // 380 x 0.78125 = 296.875
  // At this scale the top seat's cards sit 20 pixels below its 188 line.
  EXPECT_EQ(second.Top(), 188 + 20);
  const double w = form->cardImage2[0].Width();
  // The 90 offset and the already-scaled width w are each multiplied by 0.78125 again.
  EXPECT_DOUBLE_EQ(second.Left(), (2 * 0.11 + 0.39) * 90 * 0.78125 + 297 + 0.22 * w * 0.78125);
}

TEST_F(ShowPlayTest, TheSecondPlayOfASeatMovesTheFirstToThePreviousTrick) {
  ShowPlay(PlayFrame(kSeatBit[1], ComboPair, Cards(2)));
  ShowPlay(PlayFrame(kSeatBit[1], ComboTriple, Cards(3, 9)));
  // The pair moves to the previous-trick record with its pictures 0 and 1 and is hidden. The
  // triple continues at pictures 2 to 4, after the two already played.
  EXPECT_EQ(g_anPrevTableCards.Count(1), 2);
  EXPECT_EQ(g_anPrevTableCards.Entry(1, 0), 0);
  EXPECT_EQ(g_anPrevTableCards.Entry(1, 1), 1);
  EXPECT_FALSE(form->cardImage1[0].Visible());
  EXPECT_FALSE(form->cardImage1[1].Visible());
  EXPECT_EQ(g_anTableCards.Count(1), 3);
  for (int j = 0; j < 3; ++j) {
    EXPECT_EQ(g_anTableCards.Entry(1, j), 2 + j);
    EXPECT_TRUE(form->cardImage1[2 + j].Visible());
  }
  // A third play hides the previous trick's pictures too.
  form->cardImage1[0].SetVisible(true);
  // The third play hides the pictures named in the previous-trick record, including picture 0,
  // which was made visible again.
  ShowPlay(PlayFrame(kSeatBit[1], ComboSingle, Cards(1, 14)));
  EXPECT_FALSE(form->cardImage1[0].Visible());
  EXPECT_EQ(g_anPrevTableCards.Count(1), 3);
  EXPECT_EQ(g_anPrevTableCards.Entry(1, 2), 4);
}

TEST_F(ShowPlayTest, OnlyEntriesThatNameAPictureAreHiddenOrCopied) {
  g_anTableCards.Count(3) = 3;
  g_anTableCards.Entry(3, 0) = 26;
  g_anTableCards.Entry(3, 1) = 27;
  // Of these entries only 26 names one of the seat's 27 pictures.
  g_anTableCards.Entry(3, 2) = -1;
  form->cardImage3[26].SetVisible(true);
  g_anPrevTableCards.Entry(3, 1) = 99;
  ShowPlay(PlayFrame(kSeatBit[3], ComboSingle, Cards(1)));
  EXPECT_FALSE(form->cardImage3[26].Visible());
  // The count is copied whole, although only one entry is.
  EXPECT_EQ(g_anPrevTableCards.Count(3), 3);
  EXPECT_EQ(g_anPrevTableCards.Entry(3, 0), 26);
  EXPECT_EQ(g_anPrevTableCards.Entry(3, 1), 99);  // neither copied nor hidden
}

TEST_F(ShowPlayTest, ALandlordsLongPlayIsRecordedWholeAndTakenDownWithTheRest) {
  g_atSeatHand[2].cardCount = 15;
  ShowPlay(PlayFrame(kSeatBit[2], ComboPairRun, Cards(14)));
  EXPECT_EQ(g_anTableCards.Count(2), 14);
  // All 14 cards of the long play are recorded, up to picture 13.
  EXPECT_EQ(g_anTableCards.Entry(2, 13), 13);
  EXPECT_TRUE(form->cardImage2[13].Visible());
  ShowPlay(PlayFrame(kSeatBit[2], ComboSingle, Cards(1)));
  for (int k = 0; k <= 13; ++k) EXPECT_FALSE(form->cardImage2[k].Visible()) << k;
  // The single takes picture 14, and 15 - 14 - 1 = 0 cards leaves seat 2 out.
  EXPECT_TRUE(form->cardImage2[14].Visible());
  EXPECT_EQ(g_nOutSeat, 2);
}

TEST_F(ShowPlayTest, CountsFromTheFrameOutOfRangeRaiseBeforeAnythingChanges) {
  struct Case {
    int n;
    int playedSoFar;
  };
  // Each of these raises: 21 cards, zero cards, and 8 cards after 20 already played, which would
  // pass picture 26.
  for (const Case& c : {Case{21, 0}, Case{0, 0}, Case{8, 20}}) {
    SCOPED_TRACE(c.n);
    g_anPlayedSoFar[1] = static_cast<int16_t>(c.playedSoFar);
    form->Speak[1].SetVisible(true);
    // The card list is capped at 20 and the count byte overwritten, so the frame's own count is
    // what falls out of range.
    auto frame = PlayFrame(kSeatBit[1], ComboStraight, Cards(std::min(c.n, 20)));
    frame[wire::played::kCardCount] = static_cast<uint8_t>(c.n);
    EXPECT_THROW(ShowPlay(frame), RunTimeError);
    // Nothing has changed: the bubble still shows and no table cards are recorded.
    EXPECT_TRUE(form->Speak[1].Visible());
    EXPECT_EQ(g_anTableCards.Count(1), 0);
  }
  g_anPlayedSoFar[1] = 7;
  g_atSeatHand[1].cardCount = 20;
  ShowPlay(PlayFrame(kSeatBit[1], ComboStraight, Cards(20)));  // 7 + 20 = 27: the last picture
  EXPECT_TRUE(form->cardImage1[26].Visible());
}

TEST_F(ShowPlayTest, TheOwnEchoOnlyMarksTheOwnSeatOutWhenTheHandIsEmpty) {
  form->Speak[2].SetVisible(true);
  g_atSeatHand[0].cardCount = 3;
  // The echo of an own play hides the bubble at seat 2, plays its sound, records no table cards
  // and leaves the last play type at 0. The seat is not marked out.
  ShowPlay(PlayFrame(kSeatBit[0], ComboPair, Cards(2)));
  EXPECT_FALSE(form->Speak[2].Visible());
  EXPECT_EQ(g_nOutSeat, -1);
  EXPECT_EQ(g_vLastPlayType, 0);
  EXPECT_EQ(g_anTableCards.Count(0), 0);
  EXPECT_EQ(Sounds(), QStringList{"sys070.wav@main"});
  // With the own count already 0 before the echo, seat 0 is marked out.
  g_atSeatHand[0].cardCount = 0;
  ShowPlay(PlayFrame(kSeatBit[0], ComboSingle, Cards(1)));
  EXPECT_EQ(g_nOutSeat, 0);
}

TEST_F(ShowPlayTest, EmptyingAHandHidesTheFanAndRaisesNoAlarm) {
  g_atSeatHand[3].cardCount = 4;
  form->shanImage[2].SetVisible(true);
  ShowPlay(PlayFrame(kSeatBit[3], ComboFourSingle, Cards(4)));
  // Emptying a hand hides its fan and lights no lamp. Only the combination sound plays, with no
  // voice or alarm.
  EXPECT_FALSE(form->shanImage[2].Visible());
  EXPECT_FALSE(form->Waring[2].Visible());
  EXPECT_EQ(g_nOutSeat, 3);
  EXPECT_EQ(Sounds(), QStringList{"sidai.wav@ch3"});
}

TEST_F(ShowPlayTest, APlayOfEachTypeInEachSeatMakesItsSoundAndIsShown) {
  struct Case {
    int type;
    int n;
    QStringList want;
  };
  // Singles and pairs share one sound on the main channel, and triple types with six or more cards
  // use feiji instead of sandai. The two bomb types listed here make no sound.
  const Case cases[] = {
      {ComboSingle, 1, {"sys070.wav@main"}},
      {ComboPair, 2, {"sys070.wav@main"}},
      {ComboStraight, 5, {"shunzi.wav@ch3"}},
      {ComboPairRun, 6, {"liandui.wav@ch3"}},
      {ComboTriple, 3, {"sandai.wav@ch3"}},
      {ComboTripleSingle, 4, {"sandai.wav@ch3"}},
      {ComboTriplePair, 5, {"sandai.wav@ch3"}},
      {ComboTriple, 6, {"feiji.wav@ch3"}},
      {ComboTripleSingle, 8, {"feiji.wav@ch3"}},
      {ComboFourSingle, 5, {"sidai.wav@ch3"}},
      {ComboFourTwoSingles, 6, {"sidai.wav@ch3"}},
      {ComboFourPair, 6, {"sidai.wav@ch3"}},
      {ComboFourTwoPairs, 8, {"sidai.wav@ch3"}},
      {ComboSoftBomb, 4, {}},
      {ComboTopBomb, 2, {}},
  };
  for (const Case& c : cases)
    for (int seat = 0; seat <= 3; ++seat)
      for (const bool soundOn : {true, false}) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " seat " << seat << " sound " << soundOn);
        Dealt();
        // Dealt leaves the played counts, the table record and the last play type as they were, so
        // each run resets them.
        g_anPlayedSoFar.fill(0);
        g_anTableCards.Clear();
        g_vLastPlayType = 0;
        g_bSystemSoundOn = soundOn;
        sound->events.clear();
        ShowPlay(PlayFrame(kSeatBit[seat], c.type, Cards(c.n)));
        EXPECT_EQ(Sounds(), soundOn ? c.want : QStringList());
        // The own seat's echo records nothing, so for it only the sounds are checked.
        if (seat == 0) continue;
        EXPECT_EQ(g_vLastPlayType, c.type);
        EXPECT_EQ(g_anTableCards.Count(seat), c.n);
        EXPECT_TRUE(SeatCards(seat)[c.n - 1].Visible());
        EXPECT_EQ(g_atSeatHand[seat].cardCount, 13 - c.n);
      }
}

TEST_F(ShowPlayTest, ANaturalBombDoublesTheMultiplierWithItsSoundVoiceAnimationAndBubble) {
  struct Case {
    int seat;
    QStringList want;
  };
  // The voice line plays on the channel of the seat; on channel 3 it stops
  // the bomb sound at once.
  const Case cases[] = {
      {0, {"zhadan.wav@ch3", "v3qmt0005%1.wav@ch0-2"}},
      {1, {"zhadan.wav@ch3", "v3qmt10005%1.wav@ch0-2"}},
      {2, {"zhadan.wav@ch3", "v3qmt20005%1.wav@ch0-2"}},
      {3, {"zhadan.wav@ch3", "v3qmt30105%1.wav@ch3"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.seat);
    Prepare(1.0f);
    Dealt();
    const uint64_t before = host.ElapsedMs();
    ShowPlay(PlayFrame(kSeatBit[c.seat], ComboHardBomb, Cards(4)));
    // The bomb waits at least 80 ms of host time before drawing.
    EXPECT_GE(host.ElapsedMs() - before, 80u);
    EXPECT_EQ(g_nBombMultiplier, 2);
    EXPECT_EQ(form->lblBeishu.Caption(), "2");
    EXPECT_TRUE(form->bombPlayer.Visible());
    EXPECT_EQ(form->bombPlayer.loops(), 1);
    // Stretch 4 then sizes the control to the animation.
    EXPECT_EQ(QPointF(form->bombPlayer.Left(), form->bombPlayer.Top()), QPointF(260, 80));
    EXPECT_EQ(form->bombPlayer.Stretch(), 4);
    const QStringList have = Sounds();
    ASSERT_EQ(have.size(), 2);
    EXPECT_EQ(have[0], c.want[0]);
    // The variant is random: 01 or 02.
    EXPECT_TRUE(have[1] == c.want[1].arg("01") || have[1] == c.want[1].arg("02")) << have[1].toStdString();
    if (c.seat > 0) {
      EXPECT_TRUE(form->Speak[c.seat].Visible());
      const int base = c.seat == 1 ? 0 : 4;
      // The bubble is one of two pictures: 0 or 1 for seat 1, and 4 or 5 for seats 2 and 3. It is
      // shown as picture 860 plus that number.
      EXPECT_TRUE(g_nBubbleImage == base || g_nBubbleImage == base + 1);
      EXPECT_EQ(form->Speak[c.seat].PictureResource(), 860 + g_nBubbleImage);
    }
  }
}

TEST_F(ShowPlayTest, BombSwitchesColoursAndScales) {
  // Sound effects off: the bomb sound and the animation come, the voice not.
  g_bSystemSoundOn = false;
  ShowPlay(PlayFrame(kSeatBit[1], ComboHardBomb, Cards(4)));
  // With system sounds off, the bomb sound still plays and the multiplier still doubles.
  EXPECT_EQ(Sounds(), QStringList{"zhadan.wav@ch3"});
  EXPECT_EQ(g_nBombMultiplier, 2);
  // A second bomb with the voice on: 4.
  g_bSystemSoundOn = true;
  ShowPlay(PlayFrame(kSeatBit[2], ComboHardBomb, Cards(4, 9)));
  EXPECT_EQ(form->lblBeishu.Caption(), "4");

  // Voice off: no effect and no doubling, but the bubble still shows.
  Prepare(1.0f);
  Dealt();
  g_bVoiceOn = false;
  g_bBlueTable = true;
  ShowPlay(PlayFrame(kSeatBit[3], ComboHardBomb, Cards(4)));
  EXPECT_TRUE(Sounds().isEmpty());
  EXPECT_EQ(g_nBombMultiplier, 1);
  EXPECT_FALSE(form->bombPlayer.Visible());
  // On the blue table, seat 3's bubble is picture 12 or 13.
  EXPECT_TRUE(g_nBubbleImage == 12 || g_nBubbleImage == 13);

  // A bomb with wild cards: nothing at all.
  Prepare(1.0f);
  Dealt();
  ShowPlay(PlayFrame(kSeatBit[1], ComboSoftBomb, Cards(4)));
  EXPECT_EQ(g_nBombMultiplier, 1);
  EXPECT_FALSE(form->Speak[1].Visible());
  EXPECT_FALSE(form->bombPlayer.Visible());

  // The reduced scale puts the animation at 130 pixels.
  Prepare(0.78125f);
  Dealt();
  ShowPlay(PlayFrame(kSeatBit[1], ComboHardBomb, Cards(4)));
  EXPECT_EQ(form->bombPlayer.Left(), 130);
}

TEST_F(ShowPlayTest, ATearDownDuringTheBombsWaitDrawsNothingMore) {
  // The callback bumps g_nTableGeneration 40 ms into the bomb's wait. ShowPlay then records and
  // draws nothing, and the count stays at 13.
  host.After(40, [] { ++g_nTableGeneration; });
  ShowPlay(PlayFrame(kSeatBit[1], ComboHardBomb, Cards(4)));
  EXPECT_EQ(g_anTableCards.Count(1), 0);
  EXPECT_EQ(g_atSeatHand[1].cardCount, 13);
  EXPECT_FALSE(form->cardImage1[0].Visible());
}

TEST_F(ShowPlayTest, TheBubbleOfAnotherSeatGoesWhenASeatPlays) {
  g_nBubbleSeat = 0;
  form->Speak[0].SetVisible(true);
  ShowPlay(PlayFrame(kSeatBit[2], ComboSingle, Cards(1)));
  // Seat 0's bubble is hidden and seat 2 becomes the bubble seat.
  EXPECT_FALSE(form->Speak[0].Visible());
  EXPECT_EQ(g_nBubbleSeat, 2);
}
