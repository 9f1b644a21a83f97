/*
 * Draws a skinned frame around the main window from pieces of the Skin picture and lays out the
 * icon, the close and minimise buttons, the drag strip and the caption in twips. Each button is a
 * control array: element 0 is shown, and elements 1 to 3 only hold the normal, hover and pressed
 * pictures that ShowHeld copies into it. The single flag shared::g_bFrameButtonsNormal is shared
 * by both buttons. A move over a button clears it, and a move over the frame or the drag strip
 * sets it again. PaintSkinFrame reads the window's current size, so it must run after that size is
 * set.
 */
#include "table_window/window_chrome.h"

#include <cmath>

#include "platform/window_drag.h"
#include "shared/window_state.h"
#include "table_window/main_form.h"

namespace table_window {

namespace {

using platform::ControlArray;
using platform::Image;

constexpr double kSideTwips = 120, kTitleTwips = 300, kBottomTwips = 120;
// The close button sits 25 twips from the top and 70 twips in from the right of ScaleWidth, and
// the minimise button sits 30 twips to its left.
constexpr double kButtonTopTwips = 25, kCloseRightGapTwips = 70, kMinGapTwips = 30;
// The drag strip starts at 290 twips and the caption at 300; the icon is a 240-twip square at (50,
// 50).
constexpr double kStripLeftTwips = 290, kCaptionLeftTwips = 300, kIconAtTwips = 50, kIconSizeTwips = 240;

// Each twip value is divided by kTwipsPerPixel, so the result may hold fractional pixels.
QRectF Twips(double x, double y, double w, double h) {
  return QRectF(x / kTwipsPerPixel, y / kTwipsPerPixel, w / kTwipsPerPixel, h / kTwipsPerPixel);
}

void MoveTwips(platform::Control& c, double x, double y, double w, double h) {
  const QRectF r = Twips(x, y, w, h);
  c.Move(r.x(), r.y(), r.width(), r.height());
}

// These convert a control's pixel extent back to twips, so a button keeps its own size when it is
// moved.
double WidthTwips(const platform::Control& c) { return c.Width() * kTwipsPerPixel; }
double HeightTwips(const platform::Control& c) { return c.Height() * kTwipsPerPixel; }
double LeftTwips(const platform::Control& c) { return c.Left() * kTwipsPerPixel; }

// Element 0 shows the picture held by element `holder` (1 normal, 2 hover, 3 pressed).
void ShowHeld(ControlArray<Image>& button, int holder) {
  button[0].SetPicture(button[holder].PictureObject());
}

// Each of the eight pieces pairs a target rectangle in the window with a source rectangle in Skin.
// Corners are copied at 120 x 300 or 120 x 120, and edges are stretched from narrow strips. For a
// window 15600 twips wide, the title bar is stretched from 120 to 15360 twips. The side edges fill
// H - 420 twips, which is the height less the 300-twip title and the 120-twip bottom.
void PaintFramePieces(MainFormWindow& f) {
  const double W = f.Width(), H = f.Height();
  const QSize size(static_cast<int>(std::lround(W / kTwipsPerPixel)),
                   static_cast<int>(std::lround(H / kTwipsPerPixel)));
  f.SetFrame({size,
              f.Skin.Picture(),
              {
                  {Twips(0, 0, 120, 300), Twips(0, 0, 120, 300)},                   // top-left corner
                  {Twips(120, 0, W - 240, 300), Twips(120, 0, 120, 300)},           // title bar
                  {Twips(W - 120, 0, 120, 300), Twips(570, 0, 120, 300)},           // top-right corner
                  {Twips(0, 300, 120, H - 420), Twips(0, 300, 120, 2880)},          // left edge
                  {Twips(W - 120, 300, 120, H - 420), Twips(570, 300, 120, 2880)},  // right edge
                  {Twips(0, H - 120, 120, 120), Twips(0, 3180, 120, 120)},          // bottom-left corner
                  {Twips(120, H - 120, W - 240, 120), Twips(120, 3180, 120, 120)},  // bottom edge
                  {Twips(W - 120, H - 120, 120, 120), Twips(570, 3180, 120, 120)},  // bottom-right corner
              }});
}

// The pointer left the buttons: both show their normal pictures again.
void FrameButtonsToNormal(MainFormWindow& f) {
  // The guard keeps repeated moves over the frame from reassigning the pictures.
  if (shared::g_bFrameButtonsNormal) return;
  shared::g_bFrameButtonsNormal = true;
  ShowHeld(f.ImgClose, 1);
  ShowHeld(f.ImgMin, 1);
}

// One flag serves both buttons: after one showed its hover picture the other
// shows its own only once the pointer crossed the frame or the drag strip.
void FrameButtonHover(ControlArray<Image>& button) {
  if (!shared::g_bFrameButtonsNormal) return;
  ShowHeld(button, 2);
  shared::g_bFrameButtonsNormal = false;
}

}  // namespace

void PaintSkinFrame() {
  MainFormWindow& f = *MainForm;
  PaintFramePieces(f);

  // The icon is placed only when the window has one; a 64-pixel image of it is stretched into the
  // 240-twip square.
  if (!f.windowIcon().isNull()) {
    f.ImgIcon.SetStretch(true);
    f.ImgIcon.SetPicture(f.windowIcon().pixmap(64).toImage());
    MoveTwips(f.ImgIcon, kIconAtTwips, kIconAtTwips, kIconSizeTwips, kIconSizeTwips);
  }

  Image& close = f.ImgClose[0];
  // For example, with ScaleWidth 15360 and a 300-twip button, closeLeft is 15360 - 300 - 70 =
  // 14990.
  const double closeLeft = f.ScaleWidth() - WidthTwips(close) - kCloseRightGapTwips;
  MoveTwips(close, closeLeft, kButtonTopTwips, WidthTwips(close), HeightTwips(close));
  ShowHeld(f.ImgClose, 1);
  // ZOrder(0) brings each button in front of the painted frame.
  close.ZOrder(0);
  Image& min = f.ImgMin[0];
  MoveTwips(min, closeLeft - WidthTwips(min) - kMinGapTwips, kButtonTopTwips, WidthTwips(min),
            HeightTwips(min));
  ShowHeld(f.ImgMin, 1);
  min.ZOrder(0);

  // LeftTwips(min) is read after min has moved, so the strip runs from 290 twips up to the
  // minimise button without covering it. It is 50 twips taller than the close button.
  MoveTwips(f.LbMove, kStripLeftTwips, 0, LeftTwips(min) - kStripLeftTwips, HeightTwips(close) + 50);

  // Only the position of this rectangle is used; the caption keeps its size.
  const QRectF at = Twips(kCaptionLeftTwips, kButtonTopTwips, 0, 0);
  f.lcaption.Move(at.x(), at.y());
  f.lcaption.SetForeColor(platform::kWhite);
}

// Any move over the frame surface returns both buttons to their normal pictures.
void Form_MouseMove(int, int, double, double) { FrameButtonsToNormal(*MainForm); }

void ImgClose_MouseMove(int index, int, int, double, double) {
  if (index == 0) FrameButtonHover(MainForm->ImgClose);
}
// A press shows picture 3; the release goes back to hover picture 2, since the pointer is still
// over the button.
void ImgClose_MouseDown(int index, int, int, double, double) {
  if (index == 0) ShowHeld(MainForm->ImgClose, 3);
}
void ImgClose_MouseUp(int index, int, int, double, double) {
  if (index == 0) ShowHeld(MainForm->ImgClose, 2);
}
// The same as the action bar's exit button.
void ImgClose_Click(int index) {
  // Nothing happens when the action bar has no Click handler.
  if (index == 0 && MainForm->AnNiu.Click) MainForm->AnNiu.Click(8);
}

void ImgMin_MouseMove(int index, int, int, double, double) {
  if (index == 0) FrameButtonHover(MainForm->ImgMin);
}
void ImgMin_MouseDown(int index, int, int, double, double) {
  if (index == 0) ShowHeld(MainForm->ImgMin, 3);
}
void ImgMin_MouseUp(int index, int, int, double, double) {
  if (index == 0) ShowHeld(MainForm->ImgMin, 2);
}
void ImgMin_Click(int index) {
  if (index != 0) return;
  MainFormWindow& f = *MainForm;
  // After minimising, each neighbour popup is hidden only if its hook is set.
  f.SetWindowState(vbMinimized);
  if (f.neighbours.HideTalk) f.neighbours.HideTalk();
  if (f.neighbours.HideHuifu) f.neighbours.HideHuifu();
  if (f.neighbours.HideVosSet) f.neighbours.HideVosSet();
}

void LbMove_MouseMove(int, int, double, double) {
  MainFormWindow& f = *MainForm;
  FrameButtonsToNormal(f);
  // This restores the arrow cursor after the SizeAllCursor that the drag set.
  f.LbMove.setCursor(Qt::ArrowCursor);
}

void LbMove_MouseDown(int button, int, double, double) {
  // Only the left button starts a drag; the talk and huifu popups are hidden first, but VosSet is
  // not.
  if (button != platform::vbLeftButton) return;
  MainFormWindow& f = *MainForm;
  if (f.neighbours.HideTalk) f.neighbours.HideTalk();
  if (f.neighbours.HideHuifu) f.neighbours.HideHuifu();
  f.LbMove.setCursor(Qt::SizeAllCursor);
  // The window system moves the window with the pointer until the button is released.
  platform::StartWindowDrag(f);
}

}  // namespace table_window
