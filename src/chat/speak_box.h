#pragma once
// Speech bubbles: one shaped, topmost window per seat that shows a quick
// phrase beside the seat, fading in, holding and fading out. Every bubble
// window has the caption "speakbox" and the tag "<seat>speak". They are
// top-level windows of their own (the table window's resize and leaving
// roads find them by caption).
#include <QImage>
#include <QWidget>

#include "platform/controls.h"
#include "platform/timer.h"

namespace chat {

class SpeakBoxWindow : public QWidget {
  Q_OBJECT

 public:
  SpeakBoxWindow();

  const QString& Tag() const { return m_tag; }
  // Geometry in twips of the screen; the window's size is its picture's.
  double Left() const { return m_left; }
  double Top() const { return m_top; }
  double Width() const { return m_picture.width() * 15.0; }
  double Height() const { return m_picture.height() * 15.0; }
  void Move(double left, double top);
  // The opacity SetAlpha last set [0-255]; -1 before the first.
  int Alpha() const { return m_alpha; }
  bool Closed() const { return m_closed; }
  const QImage& Picture() const { return m_picture; }

  // Places the bubble for seat [0-3], shows phrase and starts the fade:
  // opacity up by fadeIn per step to below perc, held until the sum passes
  // perc + showTime, then down by fadeOut per step; at the end the bubble
  // parks off-screen. Values that would leave 16 bits are refused.
  void showMe(int seat, const QString& phrase, int perc, int fadeIn, int fadeOut, int showTime);
  void tmrFadeIn_Timer();

  platform::Label labPhrase;
  platform::Timer tmrFadeIn;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  friend bool ShapeBubble(SpeakBoxWindow& window, int seat, uint32_t& transparent);
  friend bool SetAlpha(SpeakBoxWindow& window, int opacity);

  QString m_tag;
  QImage m_picture;  // the window's persistent image: face colour under the balloon
  double m_left = 0, m_top = 0;
  int m_alpha = -1;
  bool m_closed = false;
  int16_t m_accumulator = 0;
  int16_t m_perc = 0;
  int16_t m_fadeIn = 0;
  int16_t m_fadeOut = 0;
  int16_t m_showTime = 0;
};

// Creates, shapes, places and shows seat's [0-3] bubble unless it has one.
void CreateBubble(int seat);
// Tags the window for seat and gives it the balloon's picture and a region
// of its shape; false (nothing changed) when the seat has a bubble already.
// A transparent colour [0xRRGGBB] below 1 is taken from pixel (0, 0) and
// handed back.
bool ShapeBubble(SpeakBoxWindow& window, int seat, uint32_t& transparent);
// Sets the window's opacity [0-255]; false for any other value.
bool SetAlpha(SpeakBoxWindow& window, int opacity);

// The open bubble window of seat [0-3]; null when it has none.
SpeakBoxWindow* FindSpeakBox(int seat);
// The window's region as the rows of runs that make it up (for the tests).
QRegion BubbleRegion(const QImage& picture, uint32_t transparent);

}  // namespace chat
