#pragma once
// The topmost band of windows: a topmost window stays above every window
// that is not topmost.
#include <QWidget>

namespace platform {

// Puts window into (onTop) or out of the topmost band without moving or
// sizing it. A shown window stays shown (Qt hides a window whose flags
// change).
void SetTopMost(QWidget& window, bool onTop);
// Whether window is in the topmost band.
bool TopMost(const QWidget& window);

}  // namespace platform
