/*
 * Base of the chat popups. A frameless tool window keeps its geometry in twips, and each Move or
 * Resize stores its pair and reapplies all four values as whole pixels, so the size survives a
 * move and the reverse. PhrasePopupPlace finds the shared opening point on the table surface, and
 * ShowAtPhrasePopupPlace makes a popup topmost, moves it there and raises it.
 */
#include "chat/popup_window.h"

#include "table_window/main_form.h"

namespace chat {

using table_window::kTwipsPerPixel;
using table_window::MainForm;

PopupWindow::PopupWindow(const QString& caption) : QWidget(nullptr) {
  setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
  setWindowTitle(caption);
}

// Left() returns the stored twips, not the rounded pixels.
void PopupWindow::Move(double left, double top) {
  m_left = left;
  m_top = top;
  ApplyGeometry();
}

void PopupWindow::Resize(double width, double height) {
  m_width = width;
  m_height = height;
  ApplyGeometry();
}

void PopupWindow::ApplyGeometry() {
  using table_window::WholePixels;
  setGeometry(WholePixels(m_left), WholePixels(m_top), WholePixels(m_width), WholePixels(m_height));
}

void PopupWindow::Show() {
  show();
  raise();
}

QPointF PhrasePopupPlace() {
  const auto& f = *MainForm;
  // Pic1 is measured in pixels, so it is converted to twips before being added to the window's
  // twips position.
  const double picLeft = f.Pic1.Left() * kTwipsPerPixel;
  const double picTop = f.Pic1.Top() * kTwipsPerPixel;
  const double picWidth = f.Pic1.Width() * kTwipsPerPixel;
  const double picHeight = f.Pic1.Height() * kTwipsPerPixel;
  return {f.Left() + picLeft + 0.3 * picWidth, f.Top() + picTop + 0.685 * picHeight};
}

void ShowAtPhrasePopupPlace(PopupWindow& window) {
  window.SetTopMost(true);
  const QPointF at = PhrasePopupPlace();
  window.Move(at.x(), at.y());
  window.Show();
}

}  // namespace chat
