#pragma once
// Moving a window with the pointer, as a press on a window's caption does:
// the window manager moves the window while the left button stays down.
#include <QWidget>

namespace platform {

// Call from a left-button press on the window's drag surface. The window
// manager is asked to move the window only once the pointer moves with the
// button still down: asked at the press, a window manager that takes the
// pointer only after a quick click has been released (openbox does) keeps
// moving the window with the pointer until the next click, so a plain click
// would carry the window away. A release before any move drags nothing.
void StartWindowDrag(QWidget& window);

}  // namespace platform
