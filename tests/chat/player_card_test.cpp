// The player card: where it opens for each seat and what it shows.
#include "chat_test.h"

using namespace shared;
using settlement::Information;

namespace {

// No SetUp of its own: each test seats the players itself to choose the scale.
class PlayerCard : public testsupport::ChatTest {};

// With the table at 3000, 1500 twips and the surface offset by Pic1's pixels × 15, seat 0's card
// opens 0.42 of the height down (0.3 reduced) and the others 0.11 down, seats 2 and 3 shifted
// right by a third and two thirds of the rounded width, truncated; pixels are the twips divided by
// 15 and rounded.
TEST_F(PlayerCard, OpensBesideTheSeat) {
  for (float scale : {1.0f, 0.78125f}) {
    Seat(scale);
    form->SetLeft(3000);
    form->SetTop(1500);
    const double left = 3000 + form->Pic1.Left() * 15;
    const double top = 1500 + form->Pic1.Top() * 15;
    const double w = form->Width(), h = form->Height();
    const struct {
      int seat;
      double left, top;
    } cases[] = {
        {0, left, top + (scale == 1.0f ? 0.42 : 0.3) * h},
        {1, left, top + 0.11 * h},
        {2, left + std::trunc(std::nearbyint(w) / 3), top + 0.11 * h},
        {3, left + std::trunc(std::nearbyint(2 * w) / 3), top + 0.11 * h},
    };
    for (const auto& c : cases) {
      SCOPED_TRACE(testing::Message() << scale << " seat " << c.seat);
      // The card is hidden before each hover so every seat opens it afresh.
      chat::HideInformation();
      form->Tou.MouseMove(c.seat, 0, 0, 0, 0);
      ASSERT_TRUE(Information->isVisible());
      EXPECT_EQ(Information->x(), std::lround(c.left / 15));
      EXPECT_EQ(Information->y(), std::lround(c.top / 15));
    }
    DeleteWindows();
  }
}

// Hovering seat 2's Nid fills the nine fields in order, with sex 2 shown as 男; hovering another
// seat's Cash while the card is open keeps seat 2.
TEST_F(PlayerCard, ShowsTheSeatsRecordAndKeepsIt) {
  Seat();
  auto& u = g_atUserInfo[2];
  u.sex = 2;
  u.location = QStringLiteral("杭州");
  u.points = 1200;
  u.credit = -5;
  u.logins = 7;
  u.disconnects = 1;
  u.wins = 30;
  u.losses = 12;
  form->Nid.MouseMove(2, 0, 0, 0, 0);
  QStringList have;
  for (int k = 0; k < 9; ++k) have << Information->Inf[k].Caption();
  EXPECT_EQ(have, (QStringList{"老王", "男", "杭州", "1200", "-5", "7", "1", "30", "12"}));
  form->Cash.MouseMove(3, 0, 0, 0, 0);  // the open card keeps its seat
  EXPECT_EQ(Information->Inf[0].Caption(), QStringLiteral("老王"));
}

// A seat whose nickname is empty opens no card on hover, and the card may not even exist.
TEST_F(PlayerCard, AnEmptySeatOpensNothing) {
  Seat();
  g_atUserInfo[1].nickname.clear();
  form->Level.MouseMove(1, 0, 0, 0, 0);
  EXPECT_FALSE(Information && Information->isVisible());
}

}  // namespace
