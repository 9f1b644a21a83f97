/*
 * Checks the reset that prepares the table window and shared play state for a new hand, along with
 * the seat-hand resets that go with it. The fixture's Prepare lays the window out at a display
 * scale and already runs ResetTableForNewHand and ResetSeatHands once. Each test then changes the
 * state or the controls and runs a reset again. DirtyTheTable sets controls and globals to values
 * the reset must undo, so the checks that follow can fail if any one of them is missed. The other
 * tests cover scaled anchors, the wealth display, the score-clearing hook, the ready-time seat
 * reset and running the resets twice.
 */
#include "table_view/table_reset.h"

#include "table_view/table_view_hooks.h"
#include "table_view_test.h"

using namespace table_view;
using namespace shared;

namespace {

class TableResetTest : public testsupport::TableViewTest {};

// What a hand leaves on the table, all of which the reset takes away.
void DirtyTheTable(table_window::MainFormWindow& f) {
  // Indices 0 to 26 cover every picture in cardImage0 and cardImage2. A width of 10 and a disabled
  // state are set so that the reset's width of 90 and enabled state can be seen.
  for (int i = 0; i <= 26; ++i) {
    f.cardImage0[i].SetVisible(true);
    f.cardImage0[i].SetEnabled(false);
    f.cardImage0[i].SetWidth(10);
    f.cardImage2[i].SetVisible(true);
  }
  f.SmallcardImage3[12].SetVisible(true);
  for (int k = 0; k <= 2; ++k) {
    f.shanImage[k].SetVisible(true);
    f.Waring[k].SetVisible(true);
  }
  f.Speak[2].SetVisible(true);
  f.bombPlayer.SetVisible(true);
  f.imgFaPai.SetVisible(true);
  f.imgCardMove.SetVisible(true);
  f.Operation[4].SetVisible(true);
  f.Time_Img.SetVisible(true);
  f.Timer1.SetEnabled(true);
  f.trmMovePai.SetEnabled(true);
  f.lblBeishu.SetCaption(QStringLiteral("8"));
  f.lblBeishu.SetVisible(false);
  f.lbfont[1].SetVisible(true);
  f.lbwealth.SetCaption(QStringLiteral("5"));
  f.lbwealth.SetVisible(true);
  // Each table-card record is touched in both its count and one entry. A reset that cleared only
  // counts, or only entries, would fail the later checks.
  g_anTableCards.Count(2) = 3;
  g_anTableCards.Entry(2, 14) = 9;
  g_anPrevTableCards.Entry(1, 0) = 4;
  g_anPrevTrickShown.Count(0) = 2;
  g_anWildFrames[0][5] = 2;
  g_anPlayedSoFar = {0, 5, 7, 9};
  // Every flag and number below gets the opposite of, or a value away from, what the reset gives
  // it: for example -1 for no hover card and 1 for the bomb multiplier.
  g_bDealHandled = true;
  g_bMuteFirstPass = false;
  g_nBubbleSeat = 3;
  g_nBubbleImage = 5;
  g_bBidBubbles = true;
  g_bCardMoveLeft = true;
  g_nHoverCard = 4;
  g_nLastLowered = 6;
  g_nRaisedCount = 2;
  g_bMyTurn = true;
  g_bRawFrame = true;
  g_bHandRecentred = true;
  g_nRecentreCount = 8;
  g_nBombMultiplier = 8;
  g_nOutSeat = 2;
  g_nItemSettling = 1;
  g_nDialectHover = 2;
  g_bSelectNextHover = g_bSelectCancelHover = true;
  g_bIdleAfterBossKey = true;
}

}  // namespace

// At the reduced scale, each anchor is the full-scale value times 0.78125, rounded to an integer.
TEST_F(TableResetTest, AnchorsAndTheHandsBaseLineAtBothScales) {
  struct Case {
    float scale;
    int16_t anchors[4][2];
    int16_t handTop;
  };
  // Worked examples: 220 times 0.78125 is 171.875, which gives 172. 565 times 0.78125 is
  // 441.40625, which gives 441.
  const Case cases[] = {
      {1.0f, {{500, 400}, {220, 320}, {560, 240}, {800, 320}}, 565},
      // Halves go to the even neighbour: 312.5, 187.5, 437.5.
      {0.78125f, {{391, 312}, {172, 250}, {438, 188}, {625, 250}}, 441},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scale);
    // A second Prepare tears the window down and builds it again, so each case starts from
    // process-start state.
    Prepare(c.scale);
    for (int r = 0; r < 4; ++r) {
      EXPECT_EQ(g_atSeatHand[r].anchorX, c.anchors[r][0]) << r;
      EXPECT_EQ(g_atSeatHand[r].anchorY, c.anchors[r][1]) << r;
      // The home x of each seat is expected to match that seat's anchor x.
      EXPECT_EQ(g_anSeatHomeX[r], c.anchors[r][0]) << r;
    }
    EXPECT_EQ(g_nHandTop, c.handTop);
    // After a reset, the hover baseline is the same as the hand's top line.
    EXPECT_EQ(g_nHoverTop, c.handTop);
  }
}

// Lays the window out at full scale, dirties it and resets it, then checks every control and
// global that DirtyTheTable changed, plus a few it did not touch.
TEST_F(TableResetTest, ClearsEverythingOfTheLastHand) {
  Prepare(1.0f);
  auto& f = *form;
  DirtyTheTable(f);
  ResetTableForNewHand();
  for (int i = 0; i <= 26; ++i) {
    EXPECT_FALSE(f.cardImage0[i].Visible());
    EXPECT_TRUE(f.cardImage0[i].Enabled());
    // The width goes back to 90 at full scale, however narrow the last hand made it.
    EXPECT_EQ(f.cardImage0[i].Width(), 90);
    EXPECT_FALSE(f.cardImage2[i].Visible());
  }
  EXPECT_FALSE(f.SmallcardImage3[12].Visible());
  for (int k = 0; k <= 2; ++k) {
    EXPECT_FALSE(f.shanImage[k].Visible());
    EXPECT_FALSE(f.shanImage[k].Stretch());
    EXPECT_FALSE(f.Waring[k].Visible());
    EXPECT_EQ(f.Waring[k].Width(), 65);
  }
  // The reset also moves these pictures back to fixed full-scale spots, not only hides them.
  EXPECT_EQ(QPointF(f.shanImage[1].Left(), f.shanImage[1].Top()), QPointF(432, 85));
  EXPECT_EQ(QPointF(f.Waring[2].Left(), f.Waring[2].Top()), QPointF(820, 240));
  EXPECT_FALSE(f.Speak[2].Visible());
  EXPECT_FALSE(f.bombPlayer.Visible());
  EXPECT_EQ(QRectF(f.bombPlayer.Left(), f.bombPlayer.Top(), f.bombPlayer.Width(), f.bombPlayer.Height()),
            QRectF(400, 280, 225, 225));
  EXPECT_FALSE(f.imgFaPai.Visible());
  EXPECT_EQ(QRectF(f.imgFaPai.Left(), f.imgFaPai.Top(), f.imgFaPai.Width(), f.imgFaPai.Height()),
            QRectF(467, 280, 100, 140));
  EXPECT_FALSE(f.imgCardMove.Visible());
  EXPECT_FALSE(f.Operation[4].Visible());
  EXPECT_EQ(f.Operation[0].Left(), 400);
  // The play buttons sit 1.3 button widths apart, starting from 400. Button 2 is therefore 2.6
  // widths right of 400.
  EXPECT_DOUBLE_EQ(f.Operation[2].Left(), 400 + 2 * 1.3 * f.Operation[0].Width());
  EXPECT_FALSE(f.Time_Img.Visible());
  EXPECT_FALSE(f.Timer1.Enabled());
  EXPECT_FALSE(f.trmMovePai.Enabled());
  // DirtyTheTable hid this label with "8". The reset shows it again with "1".
  EXPECT_TRUE(f.lblBeishu.Visible());
  EXPECT_EQ(f.lblBeishu.Caption(), "1");
  EXPECT_TRUE(f.imgBeishu_o.Visible());
  EXPECT_TRUE(f.Bank.Visible());
  EXPECT_FALSE(f.lbfont[1].Visible());

  EXPECT_EQ(g_anTableCards.Count(2), 0);
  EXPECT_EQ(g_anTableCards.Entry(2, 14), 0);
  EXPECT_EQ(g_anPrevTableCards.Entry(1, 0), 0);
  EXPECT_EQ(g_anPrevTrickShown.Count(0), 0);
  EXPECT_EQ(g_anWildFrames[0][5], 0);
  EXPECT_EQ(g_anPlayedSoFar, (std::array<int16_t, 4>{0, 0, 0, 0}));
  EXPECT_FALSE(g_bDealHandled);
  // This is the one flag the reset turns on rather than off.
  EXPECT_TRUE(g_bMuteFirstPass);
  EXPECT_EQ(g_nBubbleSeat, 0);
  EXPECT_EQ(g_nBubbleImage, 0);
  EXPECT_FALSE(g_bBidBubbles);
  EXPECT_FALSE(g_bCardMoveLeft);
  EXPECT_EQ(g_nHoverCard, -1);
  EXPECT_EQ(g_nLastLowered, -1);
  EXPECT_EQ(g_nRaisedCount, 0);
  EXPECT_FALSE(g_bMyTurn);
  EXPECT_FALSE(g_bRawFrame);
  EXPECT_FALSE(g_bHandRecentred);
  EXPECT_EQ(g_nRecentreCount, 0);
  EXPECT_EQ(g_nBombMultiplier, 1);
  EXPECT_EQ(g_nOutSeat, -1);
  EXPECT_EQ(g_nItemSettling, 0);
  EXPECT_EQ(g_nDialectHover, -1);
  EXPECT_FALSE(g_bSelectNextHover);
  EXPECT_FALSE(g_bSelectCancelHover);
  EXPECT_FALSE(g_bIdleAfterBossKey);
  // Without a wealth multiplier its display goes.
  EXPECT_EQ(f.lbwealth.Caption(), "1");
  EXPECT_FALSE(f.lbwealth.Visible());
}

TEST_F(TableResetTest, TheReducedScalePlacesAndSizesByTheScale) {
  Prepare(0.78125f);
  auto& f = *form;
  EXPECT_DOUBLE_EQ(f.cardImage0[3].Width(), 70.3125);
  EXPECT_DOUBLE_EQ(f.cardImage0[3].Height(), 93.75);
  EXPECT_DOUBLE_EQ(f.shanImage[2].Left(), 885 * 0.78125);
  EXPECT_DOUBLE_EQ(f.Waring[1].Top(), 110 * 0.78125);
  EXPECT_TRUE(f.imgFaPai.Stretch());
  EXPECT_DOUBLE_EQ(f.imgFaPai.Width(), 78.125);
  EXPECT_EQ(f.lblBeishu.font().pointSizeF(), 12);
}

// With g_nWealthMultiplier at 4, the reset leaves the wealth caption, label and image as they
// were.
TEST_F(TableResetTest, AWealthMultiplierInForceKeepsItsDisplay) {
  Prepare(1.0f);
  g_nWealthMultiplier = 4;
  form->lbwealth.SetCaption(QStringLiteral("4"));
  form->lbwealth.SetVisible(true);
  form->Imgwealth.SetVisible(true);
  ResetTableForNewHand();
  EXPECT_EQ(form->lbwealth.Caption(), "4");
  EXPECT_TRUE(form->lbwealth.Visible());
  EXPECT_TRUE(form->Imgwealth.Visible());
}

// Prepare's own reset runs before the hook is set, so the count starts at zero. The hook fires
// while g_nHandCount is 0 and not once it is 2.
TEST_F(TableResetTest, TheRunningTotalsAreClearedOnlyBeforeTheFirstSettledHand) {
  Prepare(1.0f);
  int cleared = 0;
  g_tableViewHooks.ClearSunScores = [&] { ++cleared; };
  ResetTableForNewHand();
  EXPECT_EQ(cleared, 1);
  g_nHandCount = 2;
  ResetTableForNewHand();
  EXPECT_EQ(cleared, 1);
  // The lambda captures a local variable, so the hook is cleared before that variable goes out of
  // scope.
  g_tableViewHooks.ClearSunScores = nullptr;
}

// The ready-time reset empties every seat's cards and image indices and ends the hand in progress.
// It keeps the account, the seat bit and each slot's card code.
TEST_F(TableResetTest, SeatHandsLoseTheirCardsButKeepAccountSeatAndCodes) {
  Prepare(1.0f);
  SeatHand& left = g_atSeatHand[1];
  left.account = QStringLiteral("amy");
  left.seatBit = 2;
  left.cardCount = 13;
  // A slot pairs a card code with the index of the picture that shows it.
  left.cards[4] = {MakeCardCode(9, kHearts), 4};
  g_bHandInProgress = true;
  ResetSeatHandsForReady();
  for (const SeatHand& hand : g_atSeatHand) {
    EXPECT_EQ(hand.cardCount, 0);
    for (const CardSlot& slot : hand.cards) EXPECT_EQ(slot.imageIndex, -1);
  }
  EXPECT_EQ(left.account, "amy");
  EXPECT_EQ(left.seatBit, 2);
  EXPECT_EQ(left.cards[4].code, MakeCardCode(9, kHearts));
  EXPECT_FALSE(g_bHandInProgress);
}

// After the first pass, a second pass of ResetSeatHands then ResetTableForNewHand must change
// nothing that is checked.
TEST_F(TableResetTest, RunningThePairTwiceLeavesTheSameState) {
  Prepare(1.0f);
  DirtyTheTable(*form);
  ResetSeatHands();
  ResetTableForNewHand();
  // These are copies, so the second pass cannot alter what it is compared with.
  const PlayState once = g_playState;
  const auto anchorsOnce = g_atSeatHand;
  ResetSeatHands();
  ResetTableForNewHand();
  EXPECT_EQ(g_playState.nHandTop, once.nHandTop);
  EXPECT_EQ(g_playState.anTableCards.seats, once.anTableCards.seats);
  EXPECT_EQ(g_playState.nOutSeat, once.nOutSeat);
  EXPECT_EQ(g_playState.nBombMultiplier, once.nBombMultiplier);
  for (int r = 0; r < 4; ++r) EXPECT_EQ(g_atSeatHand[r].anchorX, anchorsOnce[r].anchorX);
}
