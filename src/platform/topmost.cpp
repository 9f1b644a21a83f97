/*
 * Toggles Qt's stay-on-top flag on a widget and shows it again if it was visible.
 */
#include "platform/topmost.h"

namespace platform {

void SetTopMost(QWidget& window, bool onTop) {
  if (TopMost(window) == onTop) return;
  const bool shown = window.isVisible();
  window.setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
  if (shown) window.show();
}

bool TopMost(const QWidget& window) { return window.windowFlags().testFlag(Qt::WindowStaysOnTopHint); }

}  // namespace platform
