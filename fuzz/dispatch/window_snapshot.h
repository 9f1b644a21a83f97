#pragma once
// The table window and the record windows cost far more to build (their
// design pictures) than a fuzz input costs to run, so they are built once
// and put back between inputs: this records, right after the build, what a
// frame can change in a window's controls and in the window itself, and
// restores it.
//
// Recorded for the window: its place, size, visibility, flags and title;
// for the table window also its own properties and its timers. Recorded per
// control: geometry, visibility, enabled state, font, palette,
// tooltip and, by kind, picture and resource number, stretching, caption,
// colours, list items, text. A control or widget made after the record (an
// element of a control array loaded by a frame, a picture the item plug-in
// put over the table) is deleted again. When a recorded control itself is
// gone (an element unloaded), Restore says so and the window is built anew.
#include <QPointer>
#include <QWidget>
#include <memory>
#include <vector>

namespace dispatchfuzz {

class WindowSnapshot {
 public:
  explicit WindowSnapshot(QWidget& window);
  ~WindowSnapshot();
  WindowSnapshot(const WindowSnapshot&) = delete;
  WindowSnapshot& operator=(const WindowSnapshot&) = delete;

  // Puts the window back as recorded; false when it cannot (a recorded
  // control is gone).
  bool Restore();
  // Every timer of the table window off, as before an input's host goes.
  void StopTimers();

 private:
  struct WidgetState;
  struct WindowState;
  struct TableWindowState;
  QPointer<QWidget> m_window;
  std::unique_ptr<WindowState> m_own;
  std::unique_ptr<TableWindowState> m_table;  // the table window only
  std::vector<WidgetState> m_widgets;
};

}  // namespace dispatchfuzz
