#pragma once
// What the X server says about the client's windows, read over the Qt
// application's own connection (so every request Qt made comes first): the
// window manager's stacking list, where a window is on the screen and
// whether it can be seen.
#include <QRect>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <vector>

#include "support/spin.h"

namespace wmtest {

// The managed client windows, bottom first (_NET_CLIENT_LIST_STACKING).
std::vector<uint32_t> ClientStacking();
// The window the window manager has made active (_NET_ACTIVE_WINDOW), or 0.
uint32_t ActiveWindow();
// The window's area on the screen, in the root window's pixels.
QRect ScreenRect(uint32_t window);
// The part of the screen that the window manager leaves to windows
// (_NET_WORKAREA of the first desktop), or the whole screen without it.
QRect WorkArea();
// Mapped, and all its ancestors mapped.
bool Viewable(uint32_t window);
// The window's owner for the window manager (WM_TRANSIENT_FOR), or 0.
uint32_t TransientFor(uint32_t window);
// Whether the window manager keeps the window above ordinary windows
// (_NET_WM_STATE_ABOVE in its _NET_WM_STATE).
bool StaysAbove(uint32_t window);

// The X window that stands for a top-level widget now. Qt makes a new one
// when a shown window's flags change, and the widget's own winId() keeps the
// old id.
uint32_t XWindowOf(const QWidget& window);

// Where a window stands for the window manager, read at one moment.
struct WindowReport {
  bool managed = false;  // in the stacking list
  bool viewable = false;
  int stackIndex = -1;  // in the stacking list, 0 = bottom
  QRect rect;
};
WindowReport Report(const QWidget& window);
QString Describe(const WindowReport& report);

// Processes Qt's events for ms milliseconds (the window manager answers in between).
void Settle(int ms);
// Waits for the window manager as every test waits for another process.
using testsupport::SpinUntil;

// Presses and releases the left button at a point of the screen through the
// X server's test extension (xdotool), as a player's click arrives.
bool ClickAt(QPoint screenPoint);
// Moves the pointer to a point of the screen, no button held.
bool MovePointer(QPoint screenPoint);
// Presses the left button at a point of the screen; releases it where the pointer is.
bool PressAt(QPoint screenPoint);
bool Release();

}  // namespace wmtest
