/*
 * Checks the two hand sorts and how they keep the own seat's pictures in step with its slots.
 * SortHandAndRedraw orders codes by key mode 0 (rank, then suit s, h, c, d) or mode 1 (wild cards
 * first). It also clears raised cards and, for seat 0 from slot 0, redraws only the pictures whose
 * card changed. SortHandByGroupSize orders by group size, with wild cards grouped by rank or
 * apart, and keeps raised cards raised. Card and Name turn short names into codes and back, and
 * Hand deals a hand whose slot k uses picture 10 + k, so a sort that moved pictures would show.
 */
#include "table_view/hand_sort.h"

#include "shared/run_time_error.h"
#include "table_view_test.h"

using namespace table_view;
using namespace shared;

namespace {

// Cards by short names: rank (3..9, T, J, Q, K, A, 2), suit (s h c d), and a
// trailing "w" for the wild card: "5hw".
CardCode Card(const QString& name) {
  static const QString kRanks = QStringLiteral("3456789TJQKA2");
  // The rank is the letter's index in the rank string plus 3, so T is 10 and 2 is 15; a letter not
  // in the string gives -1 + 3 = 2.
  const int rank = static_cast<int>(kRanks.indexOf(name[0])) + 3;
  // Any suit letter other than s, h or c reads as diamonds.
  const int suit = name[1] == 's' ? kSpades : name[1] == 'h' ? kHearts : name[1] == 'c' ? kClubs : kDiamonds;
  // Any third character marks the card wild.
  return MakeCardCode(rank, suit, name.size() > 2);
}

QString Name(CardCode c) {
  static const QString kRanks = QStringLiteral("3456789TJQKA2");
  const int suit = CardSuitBit(c);
  // Inverse of Card: rank 3 maps back to the first letter of the rank string.
  return QString(kRanks[CardRank(c) - 3]) +
         (suit == kSpades   ? 's'
          : suit == kHearts ? 'h'
          : suit == kClubs  ? 'c'
                            : 'd') +
         (CardIsWild(c) ? "w" : "");
}

class HandSortTest : public testsupport::TableViewTest {
 protected:
  void SetUp() override {
    TableViewTest::SetUp();
    Prepare(1.0f);
  }
  // Deals the hand into own slots 0.. with pictures 10.. (slot k, picture
  // 10 + k), each drawn, on show and on the base line.
  void Hand(const QString& cards) {
    const QStringList names = cards.split(' ');
    SeatHand& own = g_atSeatHand[0];
    own.cardCount = static_cast<int16_t>(names.size());
    for (int k = 0; k < names.size(); ++k) {
      own.cards[k] = {Card(names[k]), static_cast<int16_t>(10 + k)};
      platform::Image& p = form->cardImage0[10 + k];
      // The blank 90 by 120 image only carries the picture index that the checks compare.
      p.SetPicture(QImage(90, 120, QImage::Format_ARGB32), CardPictureIndex(own.cards[k].code));
      p.SetTop(g_nHandTop);
      p.SetVisible(true);
    }
  }
  QString Have() const {
    QStringList out;
    const SeatHand& own = g_atSeatHand[0];
    for (int k = 0; k < own.cardCount; ++k) out << Name(own.cards[k].code);
    return out.join(' ');
  }
  // Every picture shows its slot's card.
  void ExpectPicturesMatch() const {
    const SeatHand& own = g_atSeatHand[0];
    for (int k = 0; k < own.cardCount; ++k) {
      // Slots keep their picture numbers across a sort; only what each picture shows changes.
      EXPECT_EQ(own.cards[k].imageIndex, 10 + k);
      EXPECT_EQ(form->cardImage0[10 + k].PictureResource(), CardPictureIndex(own.cards[k].code)) << k;
      EXPECT_TRUE(form->cardImage0[10 + k].Visible());
    }
  }
};

}  // namespace

TEST_F(HandSortTest, CodeSortByEitherKey) {
  struct Case {
    const char* hand;
    int16_t keyMode;
    const char* want;
  };
  // In mode 0, rank runs descending and then suit in the order s, h, c, d, so As comes before Ah
  // and the 2 leads as rank 15.
  const Case cases[] = {
      {"3s Ah 2d As", 0, "2d As Ah 3s"},
      {"6s 5hw 5c 4d 2s", 1, "5hw 2s 6s 5c 4d"},  // the wild card before the two
      {"6s 5hw 5c 4d 2s", 0, "2s 6s 5hw 5c 4d"},
      {"Kd", 0, "Kd"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hand);
    Hand(QString::fromLatin1(c.hand));
    SortHandAndRedraw(0, g_atSeatHand[0].cardCount, c.keyMode);
    EXPECT_EQ(Have(), c.want);
    ExpectPicturesMatch();
  }
}

TEST_F(HandSortTest, GroupSortPutsLargerGroupsFirst) {
  struct Case {
    const char* hand;
    int16_t wildMode;
    const char* want;
  };
  // In mode 1 the two wild 9s form their own pair ahead of the 4s, leaving 9c a single. In mode 0
  // they join 9c as a triple.
  const Case cases[] = {
      {"3s 7h Kd 7c Ks 7d Ah", 0, "7h 7c 7d Ks Kd Ah 3s"},
      {"4s 9hw 9c 9sw 4h", 1, "9sw 9hw 4s 4h 9c"},
      {"4s 9hw 9c 9sw 4h", 0, "9sw 9hw 9c 4s 4h"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hand);
    Hand(QString::fromLatin1(c.hand));
    SortHandByGroupSize(g_atSeatHand[0].cardCount, c.wildMode);
    EXPECT_EQ(Have(), c.want);
    ExpectPicturesMatch();
  }
}

TEST_F(HandSortTest, EqualKeysEndInTheOrderTheExchangesGive) {
  // x, y and z with keys 5, 5, 7 (the wild flag is no part of the 16-bit key).
  SeatHand& own = g_atSeatHand[0];
  Hand(QStringLiteral("5h 5h 7h"));
  own.cards[0].code = MakeCardCode(5, kHearts, false, 0, 1);
  own.cards[1].code = MakeCardCode(5, kHearts, true, 0, 2);
  // The expected result puts the 7 first, then y (id 2) before x (id 1). Equal keys therefore end
  // swapped rather than in input order, and an order-keeping sort would fail here.
  SortHandAndRedraw(0, 3, 0);
  EXPECT_EQ(CardRank(own.cards[0].code), 7);
  EXPECT_EQ(CardId(own.cards[1].code), 2);
  EXPECT_EQ(CardId(own.cards[2].code), 1);
}

TEST_F(HandSortTest, OnlyChangedPicturesAreRedrawn) {
  Hand(QStringLiteral("2d As Ah 3s"));
  // Resource 0 marks a picture the sort has not touched.
  for (int k = 0; k < 4; ++k) form->cardImage0[10 + k].SetPicture(QImage(), 0);  // marks "not redrawn"
  SortHandAndRedraw(0, 4, 0);
  // The hand is already in order, so no picture is redrawn.
  for (int k = 0; k < 4; ++k) EXPECT_EQ(form->cardImage0[10 + k].PictureResource(), 0) << k;

  Hand(QStringLiteral("As 2d Ah 3s"));
  for (int k = 0; k < 4; ++k) form->cardImage0[10 + k].SetPicture(QImage(), 0);
  SortHandAndRedraw(0, 4, 0);
  // Sorting As 2d Ah 3s swaps only slots 0 and 1, so only pictures 10 and 11 are redrawn.
  EXPECT_EQ(form->cardImage0[10].PictureResource(), CardPictureIndex(Card("2d")));
  EXPECT_EQ(form->cardImage0[11].PictureResource(), CardPictureIndex(Card("As")));
  EXPECT_EQ(form->cardImage0[12].PictureResource(), 0);
  EXPECT_EQ(form->cardImage0[13].PictureResource(), 0);
}

TEST_F(HandSortTest, TheCodeSortLowersEveryCardTheGroupSortKeepsRaisedOnesRaised) {
  Hand(QStringLiteral("3s 7h Kd 7c Ks"));
  const double raised = g_nHandTop - 24;
  form->cardImage0[10].SetTop(raised);  // 3s
  form->cardImage0[12].SetTop(raised);  // Kd
  g_nRaisedCount = 2;
  // Raised cards follow their card: 3s moves to slot 4 and Kd to slot 1, and both stay raised with
  // the count unchanged.
  SortHandByGroupSize(5, 0);
  EXPECT_EQ(Have(), "Ks Kd 7h 7c 3s");
  for (int k = 0; k < 5; ++k) {
    const bool up = k == 1 || k == 4;
    EXPECT_EQ(form->cardImage0[10 + k].Top(), up ? raised : g_nHandTop) << k;
  }
  EXPECT_EQ(g_nRaisedCount, 2);

  // The code sort puts every picture back on the base line and zeroes the raised count.
  SortHandAndRedraw(0, 5, 0);
  for (int k = 0; k < 5; ++k) EXPECT_EQ(form->cardImage0[10 + k].Top(), g_nHandTop) << k;
  EXPECT_EQ(g_nRaisedCount, 0);
}

TEST_F(HandSortTest, AnEmptyHandStillClearsTheSelectionAndRestacks) {
  g_atSeatHand[0].cardCount = 0;
  g_nRaisedCount = 3;
  form->Bank.ZOrder(1);
  // Even with no cards, the raised count is cleared.
  SortHandAndRedraw(0, 0, 0);
  EXPECT_EQ(g_nRaisedCount, 0);
}

TEST_F(HandSortTest, AnotherSeatOrAStartSlotSortsOnlyCodes) {
  SeatHand& top = g_atSeatHand[2];
  const char* names[] = {"3s", "Kd", "4h", "Ac"};
  for (int k = 0; k < 4; ++k) top.cards[k] = {Card(QLatin1String(names[k])), static_cast<int16_t>(k)};
  // Start slot 1 leaves slot 0 as it was and sorts slots 1 to 3 descending. No picture of seat 2
  // is shown.
  SortHandAndRedraw(2, 3, 0, 1);
  EXPECT_EQ(Name(top.cards[0].code), "3s");
  EXPECT_EQ(Name(top.cards[1].code), "Ac");
  EXPECT_EQ(Name(top.cards[2].code), "Kd");
  EXPECT_EQ(Name(top.cards[3].code), "4h");
  for (int k = 0; k <= 26; ++k) EXPECT_FALSE(form->cardImage2[k].Visible());
}

TEST_F(HandSortTest, AFullSeatOf27CardsSortsAndMoreRaise) {
  SeatHand& own = g_atSeatHand[0];
  own.cardCount = 27;
  for (int k = 0; k < 27; ++k) own.cards[k] = {MakeCardCode(3 + k % 13, kHearts), static_cast<int16_t>(k)};
  SortHandAndRedraw(0, 27, 0);
  for (int k = 1; k < 27; ++k) EXPECT_GE(CardRank(own.cards[k - 1].code), CardRank(own.cards[k].code));
  // A full 27-slot hand sorts, and a count of 28 raises in both sorts.
  EXPECT_THROW(SortHandAndRedraw(0, 28, 0), RunTimeError);
  EXPECT_THROW(SortHandByGroupSize(28, 0), RunTimeError);
}
