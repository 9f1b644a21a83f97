// Speech bubbles: one shaped window per seat, its place, and its fade run
// on the test host's clock.
#include "chat_test.h"

using namespace shared;

namespace {

// The table sits at 1500, 900 twips, so every expected bubble place is offset from there.
class SpeakBox : public testsupport::ChatTest {
 protected:
  void SetUp() override {
    ChatTest::SetUp();
    Seat();
    form->SetLeft(1500);
    form->SetTop(900);
  }
  // Creates seat's bubble and shows the phrase with the same fade arguments every test uses.
  chat::SpeakBoxWindow& Shown(int seat, const QString& phrase) {
    chat::CreateBubble(seat);
    chat::SpeakBoxWindow* box = chat::FindSpeakBox(seat);
    box->showMe(seat, phrase, 210, 8, 4, 2000);
    return *box;
  }
  // One fade step: the timer fires once.
  void Step(int n = 1) { Run(n * 15, 15); }
};

// The bubble's mask covers more than half of its 208 by 104 picture and never a pixel of the
// corner's colour; a second CreateBubble for the same seat leaves just one speakbox window.
TEST_F(SpeakBox, OneShapedWindowPerSeat) {
  chat::CreateBubble(1);
  chat::SpeakBoxWindow* box = chat::FindSpeakBox(1);
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->Tag(), QStringLiteral("1speak"));
  EXPECT_EQ(box->windowTitle(), QStringLiteral("speakbox"));
  EXPECT_EQ(box->Picture().size(), QSize(208, 104));
  const QRegion region = box->mask();
  const QRgb surround = box->Picture().pixel(0, 0);
  int inside = 0;
  for (int y = 0; y < 104; ++y)
    for (int x = 0; x < 208; ++x) {
      const bool in = region.contains(QPoint(x, y));
      inside += in;
      if (box->Picture().pixel(x, y) == surround) {
        ASSERT_FALSE(in) << x << "," << y;
      }
    }
  EXPECT_GT(inside, 208 * 104 / 2);
  chat::CreateBubble(1);
  int windows = 0;
  for (QWidget* w : QApplication::topLevelWidgets()) windows += w->windowTitle() == QLatin1String("speakbox");
  EXPECT_EQ(windows, 1);
}

// Seats 0 and 1 are created off to the left and showMe moves them onto the table, while seats 2
// and 3 are created in place; showMe leaves every top alone, and seat 0's bubble is the smaller
// 174 by 92.
TEST_F(SpeakBox, PlacesBySeat) {
  const double sx = 1.0;
  const double upper = 900 + form->Pic1.Top() * 15 + 0.11 * form->Pic1.Height() * 15 + 80;
  const struct {
    int seat;
    double createdLeft, shownLeft, top;
    QSize size;
  } cases[] = {
      {0, -174 * 15, 1500 + 1500 * sx, 900 + 8550, {174, 92}},
      {1, -208 * 15 - 400, 1500 + 650 * sx, upper, {208, 104}},
      {2, 1500 + 6150, 1500 + 6150, upper, {208, 104}},
      {3, 1500 + 10775, 1500 + 10775, upper, {208, 104}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.seat);
    chat::CreateBubble(c.seat);
    chat::SpeakBoxWindow& box = *chat::FindSpeakBox(c.seat);
    EXPECT_EQ(box.Picture().size(), c.size);
    EXPECT_DOUBLE_EQ(box.Left(), c.createdLeft);
    EXPECT_DOUBLE_EQ(box.Top(), c.top);
    EXPECT_EQ(box.labPhrase.Caption(), QStringLiteral("  "));
    box.showMe(c.seat, QStringLiteral("好"), 210, 8, 4, 2000);
    EXPECT_DOUBLE_EQ(box.Left(), c.shownLeft);
    EXPECT_DOUBLE_EQ(box.Top(), c.top);
  }
}

// Traced by ticks: opaque (-1) before the first, 8 after one, 208 after 26, still 208 at 276, 206
// at 277, 2 at 328 with the timer still on; at 329 the timer stops, the caption empties and the
// bubble parks two widths left, hidden.
TEST_F(SpeakBox, FadesInHoldsFadesOutAndParks) {
  chat::SpeakBoxWindow& box = Shown(2, QStringLiteral("好牌"));
  EXPECT_EQ(box.Alpha(), -1);  // opaque until the first step
  Step();
  EXPECT_EQ(box.Alpha(), 8);
  Step(25);
  EXPECT_EQ(box.Alpha(), 208);
  Step(250);  // tick 276: still holding
  EXPECT_EQ(box.Alpha(), 208);
  Step();
  EXPECT_EQ(box.Alpha(), 206);
  Step(51);  // tick 328
  EXPECT_EQ(box.Alpha(), 2);
  EXPECT_TRUE(box.tmrFadeIn.Enabled());
  Step();
  EXPECT_EQ(box.Alpha(), 2);
  EXPECT_FALSE(box.tmrFadeIn.Enabled());
  EXPECT_TRUE(box.labPhrase.Caption().isEmpty());
  EXPECT_DOUBLE_EQ(box.Left(), -2 * box.Width());
  EXPECT_FALSE(box.isVisible());
}

// A new phrase 66 ticks into the fade starts over: one tick later the alpha is back to 8 and the
// caption is the new phrase.
TEST_F(SpeakBox, ASecondPhraseRestartsTheFade) {
  chat::SpeakBoxWindow& box = Shown(1, QStringLiteral("一"));
  Step(66);
  box.showMe(1, QStringLiteral("二"), 210, 8, 4, 2000);
  Step();
  EXPECT_EQ(box.Alpha(), 8);
  EXPECT_EQ(box.labPhrase.Caption(), QStringLiteral("二"));
}

// SetAlpha takes 0 but refuses 256 and -1, leaving the alpha at 0 and the bubble visible.
TEST_F(SpeakBox, SetAlphaRefusesValuesOutsideAByte) {
  chat::CreateBubble(3);
  chat::SpeakBoxWindow& box = *chat::FindSpeakBox(3);
  EXPECT_TRUE(chat::SetAlpha(box, 0));
  EXPECT_FALSE(chat::SetAlpha(box, 256));
  EXPECT_FALSE(chat::SetAlpha(box, -1));
  EXPECT_EQ(box.Alpha(), 0);
  EXPECT_TRUE(box.isVisible());
}

// With 32700 as the last argument of showMe the fade timer is never started.
TEST_F(SpeakBox, ValuesBeyondSixteenBitsAreRefused) {
  chat::CreateBubble(3);
  chat::SpeakBoxWindow& box = *chat::FindSpeakBox(3);
  box.showMe(3, QStringLiteral("x"), 210, 8, 4, 32700);
  EXPECT_FALSE(box.tmrFadeIn.Enabled());
}

// Minimising after 100 ticks hides the bubble; restoring keeps it hidden with alpha 0 and its fade
// timer off.
TEST_F(SpeakBox, MinimisingHidesAndRestoringLeavesThemOff) {
  chat::SpeakBoxWindow& box = Shown(2, QStringLiteral("好"));
  Step(100);
  form->SetWindowState(table_window::vbMinimized);
  EXPECT_FALSE(box.isVisible());
  form->SetWindowState(table_window::vbNormal);
  EXPECT_FALSE(box.isVisible());
  EXPECT_EQ(box.Alpha(), 0);
  EXPECT_FALSE(box.tmrFadeIn.Enabled());
}

}  // namespace
