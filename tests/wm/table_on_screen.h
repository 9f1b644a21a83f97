#pragma once
// The fixture of the window-manager tests: the real table window on the
// private display, started as the start-up starts it (from a lobby command
// line, sized for the screen, minimised) and brought forward as the
// dispatcher does when the fourth player sits down; then the window manager
// has mapped, placed and activated it. The tests open windows over it and
// read from the X server where they are.
#include <QPoint>
#include <QRect>
#include <QTemporaryDir>
#include <QWidget>

#include "support/windows_test.h"
#include "wm/x_windows.h"

namespace wmtest {

// The private display of this process, or why there is none.
struct DisplayState {
  bool up = false;
  bool missing = false;  // Xvfb or openbox is not installed
  QString problem;
};
DisplayState& CurrentDisplay();
// Skips the test (outside CI, where Xvfb or openbox is missing) or fails it
// when this process has no private display.
void RequirePrivateDisplay();

// How long the window manager may take to map, place and stack a window on a
// loaded machine [ms]; only a failing test waits that long.
constexpr int kWindowManagerTimeoutMs = 20000;

class TableOnScreenTest : public testsupport::WindowsTest {
 protected:
  void SetUp() override;
  void TearDown() override;
  void CreateWindows() override;

  // A screen position in twips as the whole pixel it falls on.
  static QPoint Pixels(double leftTwips, double topTwips);
  // The table window's geometry and its table surface in screen twips.
  double TableLeft() const;
  double TableTop() const;
  double TableWidth() const;
  double TableHeight() const;
  QRectF SurfaceTwips() const;  // Pic1 on the screen
  // Where a window of the given pixel size is centred over the table window.
  QPoint CentredOverTable(QSize size) const;

  // The centre of a control on the screen, from where the X server has its window.
  static QPoint OnScreen(const QWidget& control);
  // A real click on a control.
  static void Click(const QWidget& control);

  // Waits until window is mapped above the table window at place (its
  // top-left corner in screen pixels) and stays so; a failure says where
  // each of the two stands.
  void ExpectInFrontAt(const QWidget* window, QPoint place);

  // The table is full: four players sit, as the server announces them.
  void SeatFourPlayers();

  QTemporaryDir programFolder;  // with the quick phrases' chat.ini
};

}  // namespace wmtest
