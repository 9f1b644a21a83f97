#include "platform/screen_place.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

namespace platform {

QPoint PlaceWithin(QPoint place, QSize size, const QRect& area) {
  // The left and top bounds come last: they win where the window is larger.
  const int x = std::max(std::min(place.x(), area.right() + 1 - size.width()), area.left());
  const int y = std::max(std::min(place.y(), area.bottom() + 1 - size.height()), area.top());
  return {x, y};
}

void MoveOnScreen(QWidget& window, QPoint place, const QWidget* near) {
  const QScreen* screen = near ? near->screen() : QGuiApplication::primaryScreen();
  // move() places the frame, so the frame is what must fit.
  if (screen) place = PlaceWithin(place, window.frameGeometry().size(), screen->availableGeometry());
  window.move(place);
}

}  // namespace platform
