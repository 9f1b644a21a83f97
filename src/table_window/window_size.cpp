/*
 * Sizes the main window and its table surface Pic1 for the screen, and chooses the shared scale
 * factors and the table picture. SizeTableWindow treats height and width on their own: a dimension
 * above the threshold gets a fixed framed size with Pic1 inset, while a smaller one fills the
 * screen. ChooseDisplayScales writes g_nColorDepth, g_fScaleX and g_fScaleY for the rest of the
 * program to read.
 */
#include "table_window/window_size.h"

#include "platform/host.h"
#include "shared/display_state.h"
#include "table_window/main_form.h"
#include "table_window/window_chrome.h"

namespace table_window {

namespace {

constexpr double kFramedHeightTwips = 11940, kFramedWidthTwips = 15600;
constexpr double kFrameTopTwips = 300, kFrameSideTwips = 120;
constexpr double kFrameHeightTwips = 420, kFrameWidthTwips = 240;  // both borders together
constexpr int kReducedBelowRows = 768, kReducedBelowColumns = 1024;
// This is 0.78125, the same ratio for both axes.
constexpr float kReducedScale = 600.0f / 768.0f;  // = 800 / 1024

double Pixels(double twips) { return twips / kTwipsPerPixel; }

}  // namespace

void SizeTableWindow() {
  MainFormWindow& f = *MainForm;
  const QSize screen = platform::CurrentHost().ScreenSize();
  platform::PictureBox& table = f.Pic1;

  // The framed size needs strictly more than 768 rows, while the full scale only needs 768. A 1024
  // x 768 screen therefore gets scale 1.0 with no frame, and the window fills the screen.
  if (screen.height() > kReducedBelowRows) {
    f.SetHeight(kFramedHeightTwips);
    f.SetTop(0);
    // This paint uses the width the window had before the width step. It is repainted below only
    // when the width is framed too.
    PaintSkinFrame();
    // The table is 11940 - 420 = 11520 twips high, placed under the 300-twip title.
    table.SetHeight(Pixels(f.Height() - kFrameHeightTwips));
    table.SetTop(Pixels(kFrameTopTwips));
  } else {
    f.SetHeight(screen.height() * kTwipsPerPixel);
    f.SetTop(0);
    table.SetHeight(Pixels(f.Height()));
    table.SetTop(0);
  }

  if (screen.width() > kReducedBelowColumns) {
    f.SetWidth(kFramedWidthTwips);
    f.SetLeft(0);
    PaintSkinFrame();
    // The table is 15600 - 240 = 15360 twips wide, placed 120 twips in from the left.
    table.SetWidth(Pixels(f.Width() - kFrameWidthTwips));
    table.SetLeft(Pixels(kFrameSideTwips));
  } else {
    f.SetWidth(screen.width() * kTwipsPerPixel);
    f.SetLeft(0);
    table.SetWidth(Pixels(f.Width()));
    table.SetLeft(0);
  }
}

void ChooseDisplayScales() {
  MainFormWindow& f = *MainForm;
  const platform::Host& host = platform::CurrentHost();
  shared::g_nColorDepth = static_cast<int16_t>(host.ColorDepth());
  const QSize screen = host.ScreenSize();
  if (screen.height() >= kReducedBelowRows && screen.width() >= kReducedBelowColumns) {
    shared::g_fScaleX = 1.0f;  // Pic1 keeps its designed 1024 x 768 table
    shared::g_fScaleY = 1.0f;
  } else {
    shared::g_fScaleY = kReducedScale;
    shared::g_fScaleX = kReducedScale;
    // The smaller table picture comes from Pic2, and ZOrder(1) sends Pic1 back. Both Sysmsg
    // elements drop to 8 points.
    f.Pic1.SetPicture(f.Pic2.PictureObject());  // the 800 x 600 table
    f.Pic1.ZOrder(1);
    for (int k = 0; k <= 1; ++k) {
      QFont font = f.Sysmsg[k].font();
      font.setPointSizeF(8);
      f.Sysmsg[k].setFont(font);
    }
  }
  // At a colour depth of 16 this replaces either choice above: Pic6 is used at full scale and Pic7
  // at reduced scale.
  if (shared::g_nColorDepth == 16) {
    f.Pic1.SetPicture(shared::g_fScaleX == 1.0f ? f.Pic6.PictureObject() : f.Pic7.PictureObject());
    f.Pic1.ZOrder(1);
  }
}

}  // namespace table_window
