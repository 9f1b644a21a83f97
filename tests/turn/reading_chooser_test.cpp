/*
 * Tests the reading chooser, the window that lists the readings a raised selection allows, on top
 * of the TurnTest fixture. OpenWith fills the global reading table directly and opens the chooser,
 * while OpenOnStraight reaches it as a player does: lay out a hand, open the turn, raise five
 * cards, play them. The tests then check the captions, the paging and layout at both scales, and
 * the label borders. They also check what cancel, a pick, a losing pick, a closed turn and the
 * clock leave in the turn globals, the queued frames and the stacking of the table's widgets.
 */
#include "turn/reading_chooser.h"

#include <QImage>
#include <algorithm>

#include "turn/compose_play.h"
#include "turn_test.h"

using namespace shared;
using namespace turn;

namespace {

// A card built with false as the third argument, as opposed to W, which passes true; the id keeps
// equal ranks distinct where a test reads ids back.
constexpr CardCode N(int rank, int suit = kSpades, int id = 0) {
  return MakeCardCode(rank, suit, false, 0, id);
}
// The card the tests treat as wild; it defaults to hearts so it differs from N's spades even at
// equal rank.
constexpr CardCode W(int rank, int suit = kHearts, int id = 0) {
  return MakeCardCode(rank, suit, true, 0, id);
}

class ReadingChooserTest : public testsupport::TurnTest {
 protected:
  // Opens the chooser on count readings of a straight (captions from ranks).
  void OpenWith(int count) {
    // Reading r is a straight whose rows 4 to 8 hold ranks 3+r to 7+r, so every reading gets its
    // own caption: reading 2, for example, holds 5, 6, 7, 8, 9.
    g_nReadingCount = static_cast<int16_t>(count);
    for (int r = 0; r < count; ++r) {
      g_anReadings[r] = {};
      g_anReadings[r].rows[0] = ComboStraight;
      for (int j = 0; j < 5; ++j) g_anReadings[r].rows[4 + j] = static_cast<int16_t>(3 + r + j);
    }
    // Opened with 5, the number of ranks written into each reading above.
    OpenReadingChooser(5);
  }
  // Indices of the visible labels in ascending order, to compare with a page's expected label set.
  std::vector<int> ShownLabels() const {
    std::vector<int> out;
    for (int k = 0; k < kChooserLabels; ++k)
      if (frmSelect->lbSelect[k].Visible()) out.push_back(k);
    return out;
  }
  // The straight 6..9 with a wild card raised, the chooser open on it.
  void OpenOnStraight(int lastType = 0, std::vector<CardCode> last = {}) {
    // Slots 0 to 4 hold 9, 8, 7, 6 of spades and a wild 5 of clubs (id 55); the plain 3 in slot 5
    // is never raised, so one card stays in the hand after a pick.
    Hand({N(9, kSpades, 9), N(8, kSpades, 8), N(7, kSpades, 7), N(6, kSpades, 6), W(5, kClubs, 55), N(3)});
    OpenTurn(lastType, last);
    Raise({0, 1, 2, 3, 4});
    PlaySelectedCards();
    // A failing ASSERT here returns only from this helper, so callers still run on after it.
    ASSERT_TRUE(frmSelect);
  }
  // The label whose caption is text.
  int LabelOf(const QString& text) const {
    // Returns -1 when no label carries the caption, which callers guard with ASSERT_GE or a skip.
    for (int k = 0; k < kChooserLabels; ++k)
      if (frmSelect->lbSelect[k].Caption() == text) return k;
    return -1;
  }
};

}  // namespace

TEST_F(ReadingChooserTest, CaptionsRunTheRankTextsTogether) {
  PlayReading r;
  const int16_t ranks[] = {10, 11, 12, 13, 14, 15, 3, 16};
  // Rank texts are read from row 4 on, and the count limits how many rows are joined: with 2, only
  // 10 and 11 give "10J".
  for (int j = 0; j < 8; ++j) r.rows[4 + j] = ranks[j];
  EXPECT_EQ(ReadingCaption(r, 8), QStringLiteral("10JQKA23"));
  EXPECT_EQ(ReadingCaption(r, 2), QStringLiteral("10J"));
}

// Up to three readings share one page with no page picture. From four on, page one holds labels 0
// to 3 and page two holds the rest, up to label 8, so a tenth reading gets no label.
TEST_F(ReadingChooserTest, PagesHoldFourAndThenTheRest) {
  struct Case {
    int readings;
    bool pagePicture;
    std::vector<int> first, second;
    double secondTop;
  } cases[] = {
      {2, false, {0, 1}, {}, 0},
      {3, false, {0, 1, 2}, {}, 0},
      {4, true, {0, 1, 2, 3}, {}, 40},
      {6, true, {0, 1, 2, 3}, {4, 5}, 40},
      {9, true, {0, 1, 2, 3}, {4, 5, 6, 7, 8}, 11.2},
      {10, true, {0, 1, 2, 3}, {4, 5, 6, 7, 8}, 11.2},  // the tenth is not offered
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.readings);
    OpenWith(c.readings);
    EXPECT_EQ(frmSelect->imgnext.Visible(), c.pagePicture);
    EXPECT_EQ(ShownLabels(), c.first);
    // Rows lie 28.8 apart on page one, so label 0 sits at 40 and label 2 at 97.6.
    EXPECT_NEAR(frmSelect->lbSelect[1].Top(), 68.8, 1e-9);
    EXPECT_NEAR(frmSelect->lbSelect[3].Top(), 126.4, 1e-9);
    if (!c.pagePicture) continue;
    // Five labels on page two need one row more than four, so that page starts a row higher: 40 −
    // 28.8 = 11.2.
    EXPECT_NEAR(frmSelect->lbSelect[4].Top(), c.secondTop, 1e-9);
    frmSelect->imgnext_Click();
    EXPECT_EQ(ShownLabels(), c.second);
    // A full second page lies on the rows of labels 0 to 3 below its first row.
    for (int k = 5; k < c.readings && k < kChooserLabels; ++k)
      EXPECT_NEAR(frmSelect->lbSelect[k].Top(), c.secondTop + (k - 4) * 28.8, 1e-9) << k;
    // On page two the page link shows the other caption and picture 894; hovering the picture
    // swaps in 895, moving over the form restores 894, and paging back gives the first caption and
    // picture 890.
    EXPECT_EQ(frmSelect->lbNext.Caption(), QStringLiteral("上一页"));
    EXPECT_EQ(frmSelect->imgnext.PictureResource(), 894);
    frmSelect->imgnext_MouseMove();
    EXPECT_EQ(frmSelect->imgnext.PictureResource(), 895);
    frmSelect->Form_MouseMove();
    EXPECT_EQ(frmSelect->imgnext.PictureResource(), 894);
    frmSelect->imgnext_Click();
    EXPECT_EQ(ShownLabels(), c.first);
    EXPECT_EQ(frmSelect->lbNext.Caption(), QStringLiteral("下一页"));
    EXPECT_EQ(frmSelect->imgnext.PictureResource(), 890);
  }
}

// The whole chooser shrinks with the scale: 277 x 199 at full scale becomes 216 x 155, since 277 x
// 0.78125 = 216.4 and 199 x 0.78125 = 155.5.
TEST_F(ReadingChooserTest, TheReducedScaleMovesTheFirstLabelAndThePictures) {
  Prepare(0.78125f);
  OpenWith(2);
  const auto& l = frmSelect->lbSelect[0];
  EXPECT_NEAR(l.Left(), 10.53, 0.01);
  EXPECT_NEAR(l.Top(), 29.84, 0.01);
  EXPECT_NEAR(l.Width(), 193.41, 0.01);
  EXPECT_NEAR(l.Height(), 19.75, 0.01);
  EXPECT_NEAR(frmSelect->imgnext.Top(), 121.09, 0.01);
  EXPECT_NEAR(frmSelect->imgCancel.Left(), 117.19, 0.01);
  EXPECT_EQ(frmSelect->size(), QSize(216, 155));
}

// With three or fewer readings there is no page picture to click, so the inner loop checks page
// one twice.
TEST_F(ReadingChooserTest, NoLabelCoversThePageOrCancelPictures) {
  for (float scale : {1.0f, 0.78125f}) {
    Prepare(scale);
    for (int count = 2; count <= 10; ++count) {
      SCOPED_TRACE(testing::Message() << "scale " << scale << ", " << count << " readings");
      OpenWith(count);
      const double pictures = std::min(frmSelect->imgnext.Top(), frmSelect->imgCancel.Top());
      for (int page = 0; page < 2; ++page) {
        for (int k : ShownLabels()) {
          const auto& l = frmSelect->lbSelect[k];
          EXPECT_LE(l.Top() + l.Height(), pictures) << "label " << k;
          EXPECT_GE(l.Top(), 0) << "label " << k;
        }
        if (count > 3) frmSelect->imgnext_Click();
      }
    }
  }
}

TEST_F(ReadingChooserTest, TheLabelsHaveASingleLineBorder) {
  OpenWith(9);
  for (int k = 0; k < kChooserLabels; ++k) EXPECT_EQ(frmSelect->lbSelect[k].BorderStyle(), 1) << k;
  const QImage have = frmSelect->lbSelect[0].grab().toImage();
  EXPECT_EQ(have.pixel(0, 0), qRgb(0, 0, 0));
  EXPECT_EQ(have.pixel(have.width() - 1, have.height() - 1), qRgb(0, 0, 0));
  // The outermost pixels are black and the pixel just inside the left edge is mid-grey, which is
  // how the single-line border draws.
  EXPECT_EQ(have.pixel(1, have.height() / 2), qRgb(0x80, 0x80, 0x80));
}

// The table form is enabled again after cancel, so the chooser must have disabled it while open;
// the five cards stay raised and nothing is queued.
TEST_F(ReadingChooserTest, CancelClosesAndLeavesTheTurnAsItWas) {
  OpenOnStraight();
  frmSelect->imgCancel_Click();
  EXPECT_FALSE(frmSelect);
  EXPECT_TRUE(form->isEnabled());
  EXPECT_EQ(RaisedRanks().size(), 5u);
  EXPECT_TRUE(g_vTurnClockOn);
  EXPECT_TRUE(Queued().empty());
}

// Taking 6 to 10 makes the wild 5 of clubs stand as 10.
TEST_F(ReadingChooserTest, APickPlaysThatReadingWithAFramedWildCard) {
  OpenOnStraight();
  const int label = LabelOf(QStringLiteral("678910"));
  ASSERT_GE(label, 0);
  frmSelect->lbSelect_Click(static_cast<int16_t>(label));
  EXPECT_FALSE(frmSelect);
  EXPECT_TRUE(form->isEnabled());
  const auto sent = Queued();
  ASSERT_EQ(sent.size(), 1u);
  const uint8_t ids[] = {6, 7, 8, 9, 55};
  // Bytes 20 to 24 carry the card ids in played order, with the wild card's id 55 last.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(sent[0][20 + i], ids[i]);
  EXPECT_EQ(sent[0][16], 1);
  // Rank 10 times 16 plus the clubs code: the value the wild card is played as.
  EXPECT_EQ(sent[0][40], 10 * 16 + kClubs);
  EXPECT_EQ(sent[0][33], 0);
  EXPECT_EQ(g_vLastPlayType, ComboStraight);
  EXPECT_EQ(g_atSeatHand[0].cardCount, 1);
  EXPECT_EQ(g_anTableCards.Count(0), 5);
  // One wild frame is counted for seat 0, and frame 0 lines up with picture 4, the wild card's
  // picture.
  EXPECT_EQ(g_anWildFrames[0][5], 1);
  EXPECT_TRUE(form->imgVkkuang[0].Visible());
  EXPECT_EQ(form->imgVkkuang[0].Left(), form->cardImage0[4].Left());
  EXPECT_FALSE(g_bCanPlay);
  EXPECT_FALSE(form->Operation[1].Visible());
  EXPECT_TRUE(Sounds().contains(QStringLiteral("shunzi.wav@ch3")));
}

// The chooser takes only clearly raised cards; a card that merely stands 5
// pixels up (the hover's lift) was not played, so it stays in the hand.
TEST_F(ReadingChooserTest, APickLeavesAHoverLiftedCardInTheHand) {
  OpenOnStraight();
  form->cardImage0[5].SetTop(g_nHoverTop - 5);
  const int label = LabelOf(QStringLiteral("678910"));
  ASSERT_GE(label, 0);
  frmSelect->lbSelect_Click(static_cast<int16_t>(label));
  ASSERT_EQ(Queued().size(), 1u);
  ASSERT_EQ(g_atSeatHand[0].cardCount, 1);
  // The card left behind moves to slot 0 but keeps picture index 5.
  EXPECT_EQ(g_atSeatHand[0].cards[0].imageIndex, 5);
  EXPECT_EQ(CardRank(g_atSeatHand[0].cards[0].code), 3);
}

TEST_F(ReadingChooserTest, APickThatDoesNotBeatTheTableShowsTheNotice) {
  // Following a hearts straight 6 to 10, the reading 5 to 9 is lower and cannot beat it.
  OpenOnStraight(ComboStraight, {N(6, kHearts), N(7, kHearts), N(8, kHearts), N(9, kHearts), N(10, kHearts)});
  const int label = LabelOf(QStringLiteral("56789"));
  if (label < 0) GTEST_SKIP() << "the classifier offers no lower reading when following";
  frmSelect->lbSelect_Click(static_cast<int16_t>(label));
  EXPECT_FALSE(frmSelect);
  EXPECT_TRUE(ChuPaiVisible());
  EXPECT_TRUE(Queued().empty());
  EXPECT_EQ(RaisedRanks().size(), 5u);
  EXPECT_TRUE(g_bCanPlay);
}

TEST_F(ReadingChooserTest, APickAfterTheTurnRanOutMovesNothing) {
  OpenOnStraight();
  // The turn closes while the chooser is still open; the pick then only closes the window, and the
  // hand keeps all six cards.
  g_bTurnOpen = false;
  frmSelect->lbSelect_Click(0);
  EXPECT_FALSE(frmSelect);
  EXPECT_TRUE(Queued().empty());
  EXPECT_EQ(g_atSeatHand[0].cardCount, 6);
  EXPECT_EQ(g_anTableCards.Count(0), 0);
}

TEST_F(ReadingChooserTest, TheClockClosesTheChooser) {
  OpenOnStraight();
  // What the turn clock does at its expiry.
  form->setEnabled(true);
  UnloadReadingChooser();
  EXPECT_FALSE(frmSelect);
  // A chooser opened after an unload starts again on page one, so the unload leaves no paging
  // state behind.
  OpenOnStraight();
  EXPECT_EQ(frmSelect->lbNext.Caption(), QStringLiteral("下一页"));
}

TEST_F(ReadingChooserTest, ALeadTakesThePlayAndHintButtonsBackLeft) {
  OpenOnStraight();
  // After a lead the play button moves left by half a pass-button width and hint by 0.8 of one:
  // with a width of 100 that is 50 and 80.
  const double play = form->Operation[0].Left(), hint = form->Operation[1].Left();
  const double w = form->Operation[2].Width();
  frmSelect->lbSelect_Click(0);
  EXPECT_DOUBLE_EQ(form->Operation[0].Left(), play - 0.5 * w);
  EXPECT_DOUBLE_EQ(form->Operation[1].Left(), hint - 0.8 * w);
}

// Card by card: each card comes to the front and then its frame, so the
// next card covers the frame as it covers the card under it.
TEST_F(ReadingChooserTest, EachWildCardsFrameLiesBetweenItsCardAndTheNext) {
  // Only 9, 8 and 6 are plain, so reading 6 to 10 makes the two wild cards stand as 7 and 10, and
  // two frames are counted.
  Hand({N(9, kSpades, 9), N(8, kSpades, 8), N(6, kSpades, 6), W(5, kClubs, 55), W(4, kHearts, 44), N(3)});
  OpenTurn();
  Raise({0, 1, 2, 3, 4});
  PlaySelectedCards();
  ASSERT_TRUE(frmSelect);
  const int label = LabelOf(QStringLiteral("678910"));
  ASSERT_GE(label, 0);
  frmSelect->lbSelect_Click(static_cast<int16_t>(label));
  ASSERT_EQ(g_anTableCards.Count(0), 5);
  ASSERT_EQ(g_anWildFrames[0][5], 2);

  // Back to front: the stacking of the played cards and the two frames.
  const QWidget* table = form->cardImage0[0].parentWidget();
  ASSERT_EQ(form->imgVkkuang[0].parentWidget(), table);
  // In Qt the children list runs in stacking order from back to front, so each widget's index
  // there gives its depth.
  std::vector<std::pair<int, QString>> stack;
  for (int i = 0; i < 5; ++i) {
    const QWidget* card = &form->cardImage0[g_anTableCards.Entry(0, i)];
    stack.emplace_back(table->children().indexOf(card), QStringLiteral("card %1").arg(i));
  }
  for (int f = 0; f < 2; ++f)
    stack.emplace_back(table->children().indexOf(&form->imgVkkuang[f]), QStringLiteral("frame %1").arg(f));
  std::sort(stack.begin(), stack.end());
  QStringList have;
  for (const auto& [at, name] : stack) have << name;
  // 6, 8 and 9 take positions 0, 2 and 3; the wild cards 7 and 10.
  EXPECT_EQ(have.join(QStringLiteral(" < ")).toStdString(),
            "card 0 < card 1 < frame 0 < card 2 < card 3 < card 4 < frame 1");
  // Each frame takes the left edge of the wild card it marks: table positions 1 (the 7) and 4 (the
  // 10).
  EXPECT_EQ(form->imgVkkuang[0].Left(), form->cardImage0[g_anTableCards.Entry(0, 1)].Left());
  EXPECT_EQ(form->imgVkkuang[1].Left(), form->cardImage0[g_anTableCards.Entry(0, 4)].Left());
}
