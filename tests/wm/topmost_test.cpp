// The topmost band as the window manager keeps it: a window in the band
// carries _NET_WM_STATE_ABOVE and stays above an ordinary window raised
// after it; out of the band it loses the state and the ordinary window
// raised again comes above it. Read from the X server.
#include <gtest/gtest.h>

#include <QWidget>

#include "platform/topmost.h"
#include "wm/table_on_screen.h"

namespace wmtest {
namespace {

class TopMostOnScreen : public ::testing::Test {
 protected:
  void SetUp() override { RequirePrivateDisplay(); }
};

bool Up(const QWidget& window) {
  const WindowReport r = Report(window);
  return r.managed && r.viewable;
}

bool InFrontOf(const QWidget& front, const QWidget& back) {
  return Up(front) && Up(back) && Report(front).stackIndex > Report(back).stackIndex;
}

QString Where(const QWidget& popup, const QWidget& ordinary) {
  return QStringLiteral("the popup is %1, the ordinary window %2")
      .arg(Describe(Report(popup)), Describe(Report(ordinary)));
}

TEST_F(TopMostOnScreen, AWindowInTheBandStaysAboveAnOrdinaryWindowUntilItLeavesTheBand) {
  const struct {
    const char* name;
    bool shownFirst;  // put into the band while shown, else while hidden
  } cases[] = {{"shown", true}, {"hidden", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QWidget ordinary;
    ordinary.setGeometry(100, 100, 300, 200);
    ordinary.show();
    ASSERT_TRUE(SpinUntil([&] { return Up(ordinary); }, kWindowManagerTimeoutMs))
        << "the ordinary window should be shown; it is " << Describe(Report(ordinary)).toStdString();
    QWidget popup(nullptr, Qt::Tool | Qt::FramelessWindowHint);
    popup.setGeometry(150, 150, 120, 80);
    if (c.shownFirst) {
      popup.show();
      ASSERT_TRUE(SpinUntil([&] { return Up(popup); }, kWindowManagerTimeoutMs))
          << "the popup should be shown; it is " << Describe(Report(popup)).toStdString();
    }
    platform::SetTopMost(popup, true);
    popup.show();
    ASSERT_TRUE(SpinUntil([&] { return Up(popup) && StaysAbove(XWindowOf(popup)); }, kWindowManagerTimeoutMs))
        << "the popup should be shown in the band; it is " << Describe(Report(popup)).toStdString()
        << (StaysAbove(XWindowOf(popup)) ? ", above" : ", not above");

    // The ordinary window raised and activated after the popup stays below it.
    ordinary.raise();
    ordinary.activateWindow();
    ASSERT_TRUE(SpinUntil([&] { return ActiveWindow() == XWindowOf(ordinary); }, kWindowManagerTimeoutMs));
    Settle(300);  // the window manager may still restack
    EXPECT_TRUE(InFrontOf(popup, ordinary)) << Where(popup, ordinary).toStdString();

    platform::SetTopMost(popup, false);
    ASSERT_TRUE(
        SpinUntil([&] { return Up(popup) && !StaysAbove(XWindowOf(popup)); }, kWindowManagerTimeoutMs))
        << "the popup should have left the band; it is " << Describe(Report(popup)).toStdString();
    ordinary.raise();
    ordinary.activateWindow();
    EXPECT_TRUE(SpinUntil([&] { return InFrontOf(ordinary, popup); }, kWindowManagerTimeoutMs))
        << Where(popup, ordinary).toStdString();
  }
}

}  // namespace
}  // namespace wmtest
