#include "chat/speak_box.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFont>
#include <QPainter>

#include "chat/chat_intervals.h"
#include "platform/topmost.h"
#include "shared/run_time_error.h"
#include "shared/table_state.h"
#include "table_window/gif_loader.h"
#include "table_window/main_form.h"

namespace chat {

using namespace shared;
using table_window::kTwipsPerPixel;
using table_window::MainForm;

namespace {

// The balloon is painted over this colour, so its translucent pixels blend against it.
const QColor kFaceColour(240, 240, 240);  // the window's default face colour

// Seat 2 gives "2speak".
QString TagOf(int seat) { return QString::number(seat) + QStringLiteral("speak"); }

struct Place {
  double left, top;
};

// The top of the bubbles of seats 1 to 3 [screen twips].
double UpperTop() {
  // The bubble top is 0.11 of the surface height below the surface top, plus 80 twips scaled.
  const auto& f = *MainForm;
  return f.Top() + f.Pic1.Top() * kTwipsPerPixel + 0.11 * f.Pic1.Height() * kTwipsPerPixel + 80 * g_fScaleY;
}

Place CreatedAt(int seat, double width) {
  const auto& f = *MainForm;
  const double sx = g_fScaleX, sy = g_fScaleY;
  switch (seat) {
    case 0:
      // Seats 0 and 1 start one bubble width off-screen to the left and appear only when showMe
      // moves them. Seats 2 and 3 start at their shown place.
      return {-width, f.Top() + 8550 * sy};
    case 1:
      return {-width - 400 * sx, UpperTop()};
    case 2:
      return {f.Left() + 6150 * sx, UpperTop()};
    default:
      return {f.Left() + 10775 * sx, UpperTop()};
  }
}

Place ShownAt(int seat) {
  const auto& f = *MainForm;
  const double sx = g_fScaleX, sy = g_fScaleY;
  switch (seat) {
    case 0:
      return {f.Left() + 1500 * sx, f.Top() + 8550 * sy};
    case 1:
      return {f.Left() + 650 * sx, UpperTop()};
    case 2:
      return {f.Left() + 6150 * sx, UpperTop()};
    default:
      return {f.Left() + 10775 * sx, UpperTop()};
  }
}

// The phrase label's place inside the bubble [twips].
Place LabelAt(int seat) {
  const double sx = g_fScaleX, sy = g_fScaleY;
  switch (seat) {
    case 0:
      return {260 * sx, 190 * sy};
    case 1:
      return {510 * sx, 665 * sy};
    case 2:
      return {450 * sx, 620 * sy};
    default:
      return {450 * sx, 580 * sy};
  }
}

}  // namespace

SpeakBoxWindow::SpeakBoxWindow() : QWidget(nullptr), labPhrase(this) {
  setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
  // m_closed hides a closing window from FindSpeakBox until it is deleted.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(table_window::SpeakBoxCaption());
  labPhrase.SetBackStyle(0);
  labPhrase.SetWordWrap(true);
  labPhrase.SetFontName(QStringLiteral("宋体"));
  labPhrase.SetFontSize(10.5);
  // The label is placed in pixels, unlike the window.
  labPhrase.Move(0, 0, 140, 50);
  tmrFadeIn.SetInterval(kFadeStepMs);
  tmrFadeIn.OnTimer = [this] { tmrFadeIn_Timer(); };
}

void SpeakBoxWindow::Move(double left, double top) {
  m_left = left;
  m_top = top;
  // The twips are kept so that the off-screen move can reuse m_top.
  move(table_window::WholePixels(left), table_window::WholePixels(top));
}

void SpeakBoxWindow::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawImage(0, 0, m_picture);
}

void SpeakBoxWindow::closeEvent(QCloseEvent* event) {
  m_closed = true;
  tmrFadeIn.SetEnabled(false);
  QWidget::closeEvent(event);
}

void SpeakBoxWindow::showMe(int seat, const QString& phrase, int perc, int fadeIn, int fadeOut,
                            int showTime) {
  // The sum grows by fadeIn on every step until perc has run down by fadeOut.
  if (perc < 0 || fadeIn <= 0 || fadeOut <= 0 || showTime < 0) return;
  const long long peak = static_cast<long long>(perc) + showTime + fadeIn * (perc / fadeOut + 2LL);
  // All four values and the accumulator are int16_t. For 210, 8, 4 and 2000, the bound is 210 +
  // 2000 + 8 × (52 + 2) = 2642, which covers the accumulator's last value.
  if (peak > 32767) return;
  const Place at = ShownAt(seat);
  Move(at.left, at.top);
  m_perc = static_cast<int16_t>(perc);
  m_fadeIn = static_cast<int16_t>(fadeIn);
  m_fadeOut = static_cast<int16_t>(fadeOut);
  m_showTime = static_cast<int16_t>(showTime);
  labPhrase.SetCaption(phrase);
  tmrFadeIn.SetEnabled(true);
  m_accumulator = 0;
}

void SpeakBoxWindow::tmrFadeIn_Timer() {
  m_accumulator = static_cast<int16_t>(m_accumulator + m_fadeIn);
  // Fade-in: the alpha follows the accumulator while it is below the peak, then stays at the last
  // value (208 for a step of 8) through the hold.
  if (m_accumulator < m_perc) SetAlpha(*this, m_accumulator);
  if (m_accumulator <= m_perc + m_showTime) return;
  // m_perc runs down here, which is why each showMe sets it again.
  m_perc = static_cast<int16_t>(m_perc - m_fadeOut);
  SetAlpha(*this, m_perc);
  // A fade from 210 in steps of 4 ends at -2, after 53 ticks.
  if (m_perc > 1) return;
  tmrFadeIn.SetEnabled(false);
  labPhrase.SetCaption(QString());
  // The bubble moves two widths left of its own left edge, keeping its top.
  Move(-2 * Width(), m_top);
  // Off-screen is not enough on every desktop: a window manager may pull the
  // window back into view, and without a compositor the faded window is
  // opaque. The next phrase shows it again.
  hide();
}

QRegion BubbleRegion(const QImage& picture, uint32_t transparent) {
  // Collects each row's runs of non-transparent pixels as one-pixel-high rectangles. In a row such
  // as clear, clear, solid, solid, solid, clear, the run becomes QRect(2, y, 3, 1).
  QRegion region;
  const int lastRow = picture.height() - 1;
  const int lastColumn = picture.width() - 1;
  for (int y = 0; y <= lastRow; ++y) {
    int start = -1;
    for (int x = 0; x <= lastColumn; ++x) {
      // Only RGB is compared, and alpha is ignored.
      const bool clear = (picture.pixel(x, y) & 0xFFFFFF) == transparent;
      if (!clear && start < 0) start = x;
      if (start >= 0 && (clear || x == lastColumn)) {
        region += QRect(start, y, x - start, 1);
        start = -1;
      }
    }
  }
  return region;
}

bool ShapeBubble(SpeakBoxWindow& window, int seat, uint32_t& transparent) {
  // A seat that already has a bubble gets no second one, and the caller deletes the new window.
  if (FindSpeakBox(seat)) return false;
  // The tag is set before the picture loads, so a window whose picture fails is still found and
  // kept, though it has no mask.
  window.m_tag = TagOf(seat);
  SkipOnError([&] {
    const QImage balloon =
        table_window::DesignPicture(QStringLiteral("frmSpeakBox.imgSpeakBox_%1").arg(seat));
    QImage face(balloon.size(), QImage::Format_RGB32);
    face.fill(kFaceColour);
    QPainter(&face).drawImage(0, 0, balloon);
    window.m_picture = face;
    window.hide();
    window.resize(face.size());
  });
  if (window.m_picture.isNull()) return true;
  // A transparent value of 0 means the colour is taken from the top-left pixel.
  if (transparent < 1) transparent = window.m_picture.pixel(0, 0) & 0xFFFFFF;
  window.setMask(BubbleRegion(window.m_picture, transparent));
  return true;
}

bool SetAlpha(SpeakBoxWindow& window, int opacity) {
  // Out-of-range values are refused, and the opacity is left unchanged. The value 210 gives an
  // opacity of about 0.82.
  if (opacity < 0 || opacity > 255) return false;
  window.m_alpha = opacity;
  window.setWindowOpacity(opacity / 255.0);
  return true;
}

SpeakBoxWindow* FindSpeakBox(int seat) {
  const QString tag = TagOf(seat);
  // A linear scan that skips closed windows still awaiting deletion.
  for (QWidget* w : QApplication::topLevelWidgets()) {
    auto* box = qobject_cast<SpeakBoxWindow*>(w);
    if (box && !box->Closed() && box->Tag() == tag) return box;
  }
  return nullptr;
}

void CreateBubble(int seat) {
  // Seats outside 0 to 3 get no bubble.
  if (seat < 0 || seat > 3) return;
  auto* window = new SpeakBoxWindow;
  uint32_t transparent = 0;
  if (!ShapeBubble(*window, seat, transparent)) {
    delete window;
    return;
  }
  window->labPhrase.SetCaption(QStringLiteral("  "));
  const Place at = CreatedAt(seat, window->Width());
  window->Move(at.left, at.top);
  const Place label = LabelAt(seat);
  // LabelAt gives twips, and the label takes pixels.
  window->labPhrase.Move(label.left / kTwipsPerPixel, label.top / kTwipsPerPixel);
  platform::SetTopMost(*window, true);
  window->show();
}

}  // namespace chat
