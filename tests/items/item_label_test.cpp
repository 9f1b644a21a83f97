/*
 * Tests the label helpers. `MeasureTextWidth` counts a double-byte character as two columns,
 * messages go to the system line and to the chat history with wrapping, and the prize label is
 * placed, styled and then hidden by TimerProp after a set number of ticks.
 */
#include "items/item_label.h"

#include "items_test.h"

using namespace items;
using namespace shared;

namespace {

using ItemLabel = testsupport::ItemsTest;

}  // namespace

TEST(MeasureTextWidth, CountsTwoColumnsForADoubleByteCharacter) {
  struct Case {
    const char* text;
    int16_t width;
  } cases[] = {{"", 0}, {"abc", 3}, {"请选择一个宝箱打开", 18}, {"请等待其他玩家打开宝箱", 22}, {"a金b", 4}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(MeasureTextWidth(QString::fromUtf8(c.text)), c.width);
  }
}

TEST_F(ItemLabel, AMessageGoesToTheHistoryAndCutToTheSystemLine) {
  const QString longText = QString(50, QLatin1Char('x'));
  ShowPropMessage(QStringLiteral("first"));
  ShowPropMessage(longText);
  EXPECT_EQ(form->Sysmsg[0].List(0), QStringLiteral("first"));
  // The system line keeps only the first 45 columns of the 50-character text.
  EXPECT_EQ(form->Sysmsg[1].List(0), QString(45, QLatin1Char('x')));
  // The history wraps once 44 columns are reached: the long text takes two lines.
  const auto& history = chat::Talk->Text1;
  ASSERT_EQ(history.ListCount(), 3);
  EXPECT_EQ(history.List(0), QStringLiteral("first"));
  EXPECT_EQ(history.List(1), QString(45, QLatin1Char('x')));
  // The continuation line starts with a space and carries the remaining 50 - 45 = 5 characters.
  EXPECT_EQ(history.List(2), QStringLiteral(" ") + QString(5, QLatin1Char('x')));
}

// Chat lines wrap at 31 columns at the reduced scale; the plug-in's texts
// keep 44 there.
TEST_F(ItemLabel, AtTheReducedScaleAMessageStillWrapsAt44Columns) {
  g_fScaleX = g_fScaleY = 0.78125f;
  ShowPropMessage(QString(40, QLatin1Char('x')));
  const auto& history = chat::Talk->Text1;
  ASSERT_EQ(history.ListCount(), 1);
  EXPECT_EQ(history.List(0), QString(40, QLatin1Char('x')));
}

TEST_F(ItemLabel, ALabelTakesItsPlaceAndStyleAndHidesItselfAfterItsTicks) {
  // The layout's last two values give Left 300 and Top 400. The style gives an interval of 2000
  // ms, 3 ticks, colour 0x00FF00 and alignment 2, which shows as vbCenter.
  ShowPropLabel(QStringLiteral("道具"), {120, 30, 300, 400}, {2000, 3, 12, 0x00FF00, 2});
  const auto& label = form->LbProp;
  EXPECT_TRUE(label.Visible());
  EXPECT_EQ(label.Caption(), QStringLiteral("道具"));
  EXPECT_EQ(label.Left(), 300);
  EXPECT_EQ(label.Top(), 400);
  EXPECT_EQ(label.ForeColor(), 0x00FF00u);
  EXPECT_EQ(label.Alignment(), platform::Label::vbCenter);
  EXPECT_EQ(form->TimerProp.Interval(), 2000);
  // Three ticks of 2000 ms make 6000 ms, so the label is still up at 5999 and goes at the next
  // millisecond.
  Elapse(5999);
  EXPECT_TRUE(label.Visible());
  Elapse(1);
  EXPECT_FALSE(label.Visible());
  EXPECT_TRUE(label.Caption().isEmpty());
  EXPECT_FALSE(form->TimerProp.Enabled());
  EXPECT_FALSE(g_bItemLabelTimed);
}

TEST_F(ItemLabel, ALabelWithoutATimeoutStays) {
  // A zero interval or zero ticks both leave the label untimed, so it survives 20 seconds on the
  // clock.
  for (const std::array<int32_t, 5> style : {std::array<int32_t, 5>{0, 3, 12, 0, 0}, {2000, 0, 12, 0, 0}}) {
    ShowPropLabel(QStringLiteral("道具"), {120, 30, 300, 400}, style);
    Elapse(20000);
    EXPECT_TRUE(form->LbProp.Visible());
    EXPECT_FALSE(g_bItemLabelTimed);
  }
}
