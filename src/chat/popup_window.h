#pragma once
// The small popup windows over the table (chat history, quick phrases, the
// settings, the dialect list and its tip): borderless, out of the
// taskbar, created on first use and afterwards only hidden and shown. Their
// geometry is kept in twips of the screen, as the table window's is, and
// handed to Qt at whole pixels.
#include <QPointF>
#include <QWidget>

#include "platform/topmost.h"

namespace chat {

class PopupWindow : public QWidget {
  Q_OBJECT

 public:
  explicit PopupWindow(const QString& caption);

  double Left() const { return m_left; }
  double Top() const { return m_top; }
  double Width() const { return m_width; }
  double Height() const { return m_height; }
  void Move(double left, double top);
  void Resize(double width, double height);

  bool Visible() const { return isVisible(); }
  void Show();
  void Hide() { hide(); }
  bool TopMost() const { return platform::TopMost(*this); }
  void SetTopMost(bool on) { platform::SetTopMost(*this, on); }

 private:
  void ApplyGeometry();

  double m_left = 0, m_top = 0, m_width = 0, m_height = 0;
};

// Where the chat history and the quick-phrase windows open: 0.3 of the
// table surface's width and 0.685 of its height into it [screen twips].
QPointF PhrasePopupPlace();
// Shows window topmost, size unchanged, at the popup place.
void ShowAtPhrasePopupPlace(PopupWindow& window);

}  // namespace chat
