// The table mid-hand, rendered under the offscreen platform at both display
// scales: the dealt hand, the fans, a play in each seat (the own one put on
// the table as the play button does) and a low-card alarm. The pictures are
// saved under the build folder (renders/) for a look.
#include <QDir>

#include "table_view/deal.h"
#include "table_view/hand_sort.h"
#include "table_view/show_play.h"
#include "table_view_test.h"

using namespace table_view;
using namespace shared;

namespace {

class MidHandRender : public testsupport::TableViewTest, public testing::WithParamInterface<float> {
 protected:
  std::vector<CardCode> OwnCards() const {
    return {MakeCardCode(3, kSpades),   MakeCardCode(14, kHearts),      MakeCardCode(15, kDiamonds),
            MakeCardCode(14, kSpades),  MakeCardCode(7, kClubs),        MakeCardCode(9, kHearts),
            MakeCardCode(9, kDiamonds), MakeCardCode(11, kSpades),      MakeCardCode(12, kHearts),
            MakeCardCode(13, kClubs),   MakeCardCode(5, kHearts, true), MakeCardCode(4, kDiamonds),
            MakeCardCode(6, kSpades)};
  }

  // The own play: the two nines go to the table row at the own anchor and
  // the rest of the hand closes up, as the play button lays it out.
  void PlayOwnPair() {
    SeatHand& own = g_atSeatHand[0];
    std::vector<CardSlot> kept;
    int j = 0;
    for (int k = 0; k < own.cardCount; ++k) {
      if (CardRank(own.cards[k].code) != 9) {
        kept.push_back(own.cards[k]);
        continue;
      }
      platform::Image& p = form->cardImage0[own.cards[k].imageIndex];
      p.Move(table_view::OwnRowLeft(2, j, p.Width()), own.anchorY);
      p.ZOrder(0);
      g_anTableCards.Entry(0, j++) = own.cards[k].imageIndex;
    }
    g_anTableCards.Count(0) = static_cast<int16_t>(j);
    own.cardCount = static_cast<int16_t>(kept.size());
    for (size_t i = 0; i < kept.size(); ++i) {
      own.cards[i] = kept[i];
      platform::Image& p = form->cardImage0[kept[i].imageIndex];
      p.SetLeft(table_view::OwnRowLeft(static_cast<int>(kept.size()), static_cast<int>(i), p.Width()));
      p.ZOrder(0);
    }
    ShowPlay(PlayFrame(kSeatBit[0], ComboPair, {MakeCardCode(9, kHearts), MakeCardCode(9, kDiamonds)}));
  }

  std::vector<CardCode> Run(int first, int n, int suit) {
    std::vector<CardCode> out;
    for (int k = 0; k < n; ++k) out.push_back(MakeCardCode(first + k, suit));
    return out;
  }
};

}  // namespace

TEST_P(MidHandRender, TheTableMidHand) {
  const float scale = GetParam();
  Prepare(scale);
  g_bSystemSoundOn = g_bVoiceOn = false;
  ShowDealtHand(DealFrame(OwnCards()));
  // The right seat plays a straight, the top seat three with a pair, the
  // left seat a long run that leaves it two cards, and the own seat a pair.
  ShowPlay(PlayFrame(kSeatBit[3], ComboStraight, Run(5, 5, kHearts)));
  ShowPlay(PlayFrame(kSeatBit[2], ComboTriplePair,
                     {MakeCardCode(10, kSpades), MakeCardCode(10, kHearts), MakeCardCode(10, kClubs),
                      MakeCardCode(4, kSpades), MakeCardCode(4, kClubs)}));
  ShowPlay(PlayFrame(kSeatBit[1], ComboStraight, Run(3, 11, kClubs)));
  PlayOwnPair();

  const QImage shot = form->grab().toImage();
  QDir().mkpath(QStringLiteral(TC_RENDER_DIR));
  shot.save(
      QStringLiteral(TC_RENDER_DIR "/table_view_mid_hand_%1.png").arg(scale == 1.0f ? "full" : "reduced"));

  EXPECT_EQ(g_atSeatHand[0].cardCount, 11);
  EXPECT_EQ(g_atSeatHand[1].cardCount, 2);
  EXPECT_TRUE(form->Waring[0].Visible());
  for (int k = 0; k <= 2; ++k) EXPECT_TRUE(form->shanImage[k].Visible()) << k;
  // Each seat's played cards show their faces where the table would be.
  const QPoint table = form->Pic1.geometry().topLeft();
  const QImage background = form->Pic1.Picture();
  for (const platform::Image* card : {&form->cardImage1[5], &form->cardImage2[2], &form->cardImage3[2]}) {
    const QPoint at(static_cast<int>(card->Left() + card->Width() / 2), static_cast<int>(card->Top() + 20));
    EXPECT_NE(shot.pixel(table + at), background.pixel(at)) << at.x() << "," << at.y();
  }
}

INSTANTIATE_TEST_SUITE_P(Scales, MidHandRender, testing::Values(1.0f, 0.78125f),
                         [](const testing::TestParamInfo<float>& info) {
                           return std::string(info.param == 1.0f ? "Full" : "Reduced");
                         });
