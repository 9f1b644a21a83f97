/*
 * Checks the four bid buttons through btnJiaofen_Click. After OfferBid opens a bid, each click
 * must queue one MsgBid frame and hide the bid controls again. Before the login, a click must
 * change nothing.
 */
#include "turn/bid_buttons.h"

#include "turn_test.h"

using namespace shared;
using namespace turn;

namespace {
class BidButtonsTest : public testsupport::TurnTest {
 protected:
  // Puts the table into the state of an open bid, so that each case starts from it. It sets both
  // flags and shows the count, the clock picture and buttons 0 to 3.
  void OfferBid() {
    g_bMyBid = g_vWaitClockOn = true;
    form->Number.SetVisible(true);
    form->Time_Img.SetVisible(true);
    for (int i = 0; i <= 3; ++i) {
      form->btnJiaofen[i].SetVisible(true);
      form->btnJiaofen[i].SetEnabled(true);
    }
  }
};
}  // namespace

TEST_F(BidButtonsTest, EachButtonAnswersTheBidAndClosesIt) {
  // Buttons 0 to 2 expect byte 11 to be 1 and button 3 expects 0. Byte 6 is 1 in every case.
  const struct {
    int16_t index;
    int accept;
  } cases[] = {{0, 1}, {1, 1}, {2, 1}, {3, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.index);
    OfferBid();
    btnJiaofen_Click(c.index);
    const auto sent = Queued();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].MsgNo(), MsgBid);
    EXPECT_EQ(sent[0][6], 1);
    EXPECT_EQ(sent[0][11], c.accept);
    EXPECT_FALSE(g_bMyBid);
    EXPECT_FALSE(g_vWaitClockOn);
    EXPECT_FALSE(form->Number.Visible());
    EXPECT_FALSE(form->Time_Img.Visible());
    for (int i = 0; i <= 3; ++i) {
      EXPECT_FALSE(form->btnJiaofen[i].Visible());
      EXPECT_FALSE(form->btnJiaofen[i].Enabled());
    }
  }
}

TEST_F(BidButtonsTest, BeforeTheLoginAClickDoesNothing) {
  g_bLoggedIn = false;
  OfferBid();
  btnJiaofen_Click(0);
  EXPECT_TRUE(Queued().empty());
  EXPECT_TRUE(g_bMyBid);
  EXPECT_TRUE(form->btnJiaofen[0].Visible());
}
