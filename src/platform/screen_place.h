#pragma once
// Windows that open at a fixed place on the screen: on a small screen, or
// one whose panels take part of it, the place is moved just far enough for
// the whole window to be seen.
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QWidget>

namespace platform {

// The place nearest to place at which a window of size lies within area.
// A window larger than area keeps its top-left corner in it: its top edge
// and left edge stay on the screen.
QPoint PlaceWithin(QPoint place, QSize size, const QRect& area);
// Moves window (its size and flags already set) to place, or as near to it
// as keeps its frame within the available area of the screen that near is
// on (the primary screen without near).
void MoveOnScreen(QWidget& window, QPoint place, const QWidget* near);

}  // namespace platform
