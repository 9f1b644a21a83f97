#include "platform/topmost.h"

#include <gtest/gtest.h>

#include <QWidget>
#include <QWindow>

using namespace platform;

// Qt hides a window whose flags change: the band changes, the window's
// visibility does not. The band is read from the flags the platform window
// carries (a hidden window's once it shows); the window-manager tests read
// what the window manager makes of them.
TEST(SetTopMost, ChangesTheBandAndKeepsTheWindowShownOrHidden) {
  struct Case {
    const char* name;
    bool shown;
    bool before, after;
  } cases[] = {
      {"a shown window into the band", true, false, true},
      {"a shown window out of the band", true, true, false},
      {"a shown window into the band again", true, true, true},
      {"a hidden window into the band", false, false, true},
      {"a hidden window out of the band", false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QWidget window(nullptr, Qt::Tool | Qt::FramelessWindowHint);
    window.resize(40, 30);
    window.move(70, 50);
    SetTopMost(window, c.before);
    if (c.shown) window.show();
    SetTopMost(window, c.after);
    EXPECT_EQ(TopMost(window), c.after);
    EXPECT_EQ(window.isVisible(), c.shown);
    EXPECT_EQ(window.geometry(), QRect(70, 50, 40, 30));
    window.show();
    ASSERT_NE(window.windowHandle(), nullptr);
    EXPECT_EQ(window.windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint), c.after);
  }
}
