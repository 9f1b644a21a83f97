/*
 * Drives the table's timers by pumping the host's event loop and checks what each timer's tick
 * does to the window and the shared state. SetUp lays the window out at full scale and resets it
 * through Prepare. Run(ms) then stands for that many milliseconds of ticks. The tests cover the
 * clock timer's one-shot load, the shuffle banner's caption cycle, and the end of the
 * previous-trick view, including when a reset comes in between.
 */
#include "table_view/table_timers.h"

#include "table_view/table_reset.h"
#include "table_view_test.h"

using namespace table_view;
using namespace shared;

namespace {

class TableTimersTest : public testsupport::TableViewTest {
 protected:
  void SetUp() override {
    TableViewTest::SetUp();
    Prepare(1.0f);
  }
  // Each DoEvents call counts as one millisecond. The previous-trick test relies on this when it
  // splits 3000 into 2999 plus 1.
  void Run(int ms) {
    for (int i = 0; i < ms; ++i) host.DoEvents();
  }
};

}  // namespace

// Timer1 turns itself off after one tick, once it has loaded the clock animation. A loop count of
// 0 is expected.
TEST_F(TableTimersTest, Timer1LoadsTheClockOnceAMomentAfterTheRequest) {
  form->Timer1.SetEnabled(true);
  Run(1);
  EXPECT_FALSE(form->Timer1.Enabled());
  EXPECT_GT(form->Time_Img.FrameCount(), 0);
  EXPECT_EQ(form->Time_Img.loops(), 0);
}

TEST_F(TableTimersTest, TheBannerCaptionsFollowEach300Ms) {
  g_asShuffleTexts = {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d")};
  // A starter shows caption 0 and leaves the index at 0.
  form->LblShuffle.SetCaption(g_asShuffleTexts[0]);
  g_nShuffleTextIndex = 0;
  form->TimerShuffle.SetInterval(300);
  form->TimerShuffle.SetEnabled(true);
  QString have = form->LblShuffle.Caption();
  // Six ticks are checked after the starting caption. The first tick shows caption 0 again, then
  // each tick moves one on and wraps after the fourth caption.
  for (int step = 1; step <= 6; ++step) {
    Run(300);
    have += form->LblShuffle.Caption();
  }
  EXPECT_EQ(have, "aabcdab");
}

TEST_F(TableTimersTest, ThePreviousTrickViewEndsAndTheCurrentTrickShowsAgain) {
  // Seat 1 showed its previous play (pictures 0, 1) over its current one (2).
  g_anPrevTrickShown.Count(1) = 2;
  g_anPrevTrickShown.Entry(1, 0) = 0;
  g_anPrevTrickShown.Entry(1, 1) = 1;
  form->cardImage1[0].SetVisible(true);
  form->cardImage1[1].SetVisible(true);
  g_anTableCards.Count(1) = 1;
  g_anTableCards.Entry(1, 0) = 2;
  g_anTableCards.Count(0) = 1;
  g_anTableCards.Entry(0, 0) = 20;
  g_anTableCards.Count(3) = 1;
  g_anTableCards.Entry(3, 0) = 14;  // a landlord's fifteenth card
  g_bPrevTrickAllowed = false;
  form->Operation[0].SetVisible(true);  // the own turn
  form->Timerformer.SetEnabled(true);
  // One millisecond short of the 3000 ms view, the tick has not yet run.
  Run(2999);
  EXPECT_FALSE(g_bPrevTrickAllowed);
  Run(1);
  EXPECT_FALSE(form->Timerformer.Enabled());
  EXPECT_TRUE(g_bPrevTrickAllowed);
  EXPECT_FALSE(form->cardImage1[0].Visible());
  EXPECT_FALSE(form->cardImage1[1].Visible());
  EXPECT_EQ(g_anPrevTrickShown.Count(1), 0);
  EXPECT_TRUE(form->cardImage1[2].Visible());
  EXPECT_TRUE(form->cardImage3[14].Visible());
  EXPECT_FALSE(form->cardImage0[20].Visible());  // the own turn keeps them hidden
  EXPECT_TRUE(form->Operation[0].Visible());
}

// A reset clears seat 2's table cards but leaves Timerformer running. The later tick must then
// only allow the view again and show no cards.
TEST_F(TableTimersTest, AResetDuringTheViewLeavesTheTickNothingButTheButton) {
  g_anPrevTrickShown.Count(2) = 1;
  g_anTableCards.Count(2) = 1;
  g_bPrevTrickAllowed = false;
  form->Timerformer.SetEnabled(true);
  ResetTableForNewHand();
  EXPECT_TRUE(form->Timerformer.Enabled());
  Run(3000);
  EXPECT_TRUE(g_bPrevTrickAllowed);
  for (int k = 0; k <= 26; ++k) EXPECT_FALSE(form->cardImage2[k].Visible());
}
