/*
 * Reads window-manager state from the X server over the xcb connection that the Qt application
 * itself uses, and drives the pointer through an external xdotool process. Each query fetches Qt's
 * connection, sends one request and waits for its reply, which a unique_ptr frees with free.
 * Without an X11 connection, as under the offscreen platform, every query gives its empty, zero or
 * false answer. Report combines a widget's current X window, its place in the stacking list, its
 * map state and its screen rectangle into one snapshot. The pointer helpers each run xdotool once
 * and wait for it to exit.
 */
#include "wm/x_windows.h"

#include <xcb/xcb.h>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>
#include <QWindow>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace wmtest {

namespace {

// Owns a reply that xcb allocated, releasing it with free when it leaves scope; null when the
// request failed.
template <typename T>
using Reply = std::unique_ptr<T, decltype(&free)>;

// Null unless the application runs on the xcb platform, so every query below returns early under
// the offscreen platform.
xcb_connection_t* Connection() {
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  return x11 ? x11->connection() : nullptr;
}

// Only the first screen's root is used.
xcb_window_t Root(xcb_connection_t* c) { return xcb_setup_roots_iterator(xcb_get_setup(c)).data->root; }

// Interns with only_if_exists set to 0, so a name the server has not seen yet is created. A failed
// reply gives XCB_ATOM_NONE.
xcb_atom_t Atom(xcb_connection_t* c, const char* name) {
  Reply<xcb_intern_atom_reply_t> r(
      xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<uint16_t>(strlen(name)), name), nullptr),
      free);
  return r ? r->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

// Reads a WINDOW-typed root property as 32-bit ids. The length 4096 counts 32-bit units, so at
// most 4096 ids come back. A missing property or any format other than 32 gives an empty vector.
std::vector<uint32_t> RootWindows(const char* property) {
  xcb_connection_t* c = Connection();
  if (!c) return {};
  Reply<xcb_get_property_reply_t> r(
      xcb_get_property_reply(c, xcb_get_property(c, 0, Root(c), Atom(c, property), XCB_ATOM_WINDOW, 0, 4096),
                             nullptr),
      free);
  if (!r || r->format != 32) return {};
  const auto* ids = static_cast<const uint32_t*>(xcb_get_property_value(r.get()));
  // The value length is in bytes, so a 12-byte value yields 3 ids.
  return std::vector<uint32_t>(ids, ids + xcb_get_property_value_length(r.get()) / 4);
}

}  // namespace

std::vector<uint32_t> ClientStacking() { return RootWindows("_NET_CLIENT_LIST_STACKING"); }

// _NET_ACTIVE_WINDOW holds a single window; an absent property gives 0.
uint32_t ActiveWindow() {
  const std::vector<uint32_t> active = RootWindows("_NET_ACTIVE_WINDOW");
  return active.empty() ? 0 : active.front();
}

// The geometry reply gives the size, and translating the window's origin to the root gives its
// position on the screen. A frame around the window is therefore not counted. Either reply failing
// gives an empty rect.
QRect ScreenRect(uint32_t window) {
  xcb_connection_t* c = Connection();
  if (!c) return {};
  Reply<xcb_get_geometry_reply_t> g(xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr), free);
  Reply<xcb_translate_coordinates_reply_t> at(
      xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, window, Root(c), 0, 0), nullptr), free);
  if (!g || !at) return {};
  return QRect(at->dst_x, at->dst_y, g->width, g->height);
}

QRect WorkArea() {
  xcb_connection_t* c = Connection();
  if (!c) return {};
  Reply<xcb_get_property_reply_t> r(
      xcb_get_property_reply(
          c, xcb_get_property(c, 0, Root(c), Atom(c, "_NET_WORKAREA"), XCB_ATOM_CARDINAL, 0, 4), nullptr),
      free);
  // Only the first four CARDINALs are read: x, y, width and height of the first desktop. Fewer
  // than 16 bytes falls back to the root's own rect.
  if (r && r->format == 32 && xcb_get_property_value_length(r.get()) >= 16) {
    const auto* v = static_cast<const uint32_t*>(xcb_get_property_value(r.get()));
    return QRect(static_cast<int>(v[0]), static_cast<int>(v[1]), static_cast<int>(v[2]),
                 static_cast<int>(v[3]));
  }
  return ScreenRect(Root(c));
}

bool Viewable(uint32_t window) {
  xcb_connection_t* c = Connection();
  if (!c) return false;
  Reply<xcb_get_window_attributes_reply_t> a(
      xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, window), nullptr), free);
  // Unmapped and unviewable windows both count as not viewable, as does a failed request.
  return a && a->map_state == XCB_MAP_STATE_VIEWABLE;
}

uint32_t TransientFor(uint32_t window) {
  xcb_connection_t* c = Connection();
  if (!c) return 0;
  Reply<xcb_get_property_reply_t> r(
      xcb_get_property_reply(
          c, xcb_get_property(c, 0, window, XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW, 0, 1), nullptr),
      free);
  // Reads one 32-bit value. An absent or shorter property gives 0.
  if (!r || r->format != 32 || xcb_get_property_value_length(r.get()) < 4) return 0;
  return *static_cast<const uint32_t*>(xcb_get_property_value(r.get()));
}

bool StaysAbove(uint32_t window) {
  xcb_connection_t* c = Connection();
  if (!c) return false;
  // At most 64 state atoms are read before searching them for _NET_WM_STATE_ABOVE.
  Reply<xcb_get_property_reply_t> r(
      xcb_get_property_reply(
          c, xcb_get_property(c, 0, window, Atom(c, "_NET_WM_STATE"), XCB_ATOM_ATOM, 0, 64), nullptr),
      free);
  if (!r || r->format != 32) return false;
  const auto* first = static_cast<const xcb_atom_t*>(xcb_get_property_value(r.get()));
  const auto* last = first + xcb_get_property_value_length(r.get()) / 4;
  return std::find(first, last, Atom(c, "_NET_WM_STATE_ABOVE")) != last;
}

uint32_t XWindowOf(const QWidget& window) {
  const QWindow* handle = window.windowHandle();
  // Gives 0 while the widget has no platform window yet.
  return handle && handle->handle() ? static_cast<uint32_t>(handle->winId()) : 0;
}

WindowReport Report(const QWidget& window) {
  WindowReport report;
  const uint32_t id = XWindowOf(window);
  if (!id) return report;
  const std::vector<uint32_t> stacking = ClientStacking();
  for (size_t k = 0; k < stacking.size(); ++k)
    if (stacking[k] == id) report.stackIndex = static_cast<int>(k);
  report.managed = report.stackIndex >= 0;
  report.viewable = Viewable(id);
  report.rect = ScreenRect(id);
  return report;
}

QString Describe(const WindowReport& r) {
  return QStringLiteral("%1, %2, stack index %3, at (%4, %5) %6 x %7")
      .arg(r.managed ? QStringLiteral("managed") : QStringLiteral("not managed"),
           r.viewable ? QStringLiteral("viewable") : QStringLiteral("not viewable"))
      .arg(r.stackIndex)
      .arg(r.rect.x())
      .arg(r.rect.y())
      .arg(r.rect.width())
      .arg(r.rect.height());
}

// Passes up to 10 ms to processEvents and then sleeps 5 ms per round. It returns once ms have
// elapsed, possibly a little later, never sooner.
void Settle(int ms) {
  QElapsedTimer t;
  t.start();
  while (t.elapsed() < ms) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QThread::msleep(5);
  }
}

namespace {

// Runs xdotool with args while Qt's events keep flowing.
bool XDoTool(const QStringList& args) {
  const QString xdotool = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
  // A missing xdotool is a plain failure, not an error message.
  if (xdotool.isEmpty()) return false;
  QProcess process;
  process.start(xdotool, args);
  // Polls until the process stops, with a limit of 10000. A timeout, a crash or a nonzero exit
  // code all count as failure.
  const bool finished = SpinUntil([&] { return process.state() == QProcess::NotRunning; }, 10000);
  return finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

// Arguments for xdotool's "mousemove X Y", in root-window pixels.
QStringList MoveTo(QPoint p) {
  return {QStringLiteral("mousemove"), QString::number(p.x()), QString::number(p.y())};
}

}  // namespace

bool ClickAt(QPoint p) {
  // Both the move and the click happen in the same xdotool run.
  return XDoTool(MoveTo(p) + QStringList{QStringLiteral("click"), QStringLiteral("1")});
}

bool MovePointer(QPoint p) { return XDoTool(MoveTo(p)); }

bool PressAt(QPoint p) {
  // Sends mousedown without mouseup, so the button stays held until Release.
  return XDoTool(MoveTo(p) + QStringList{QStringLiteral("mousedown"), QStringLiteral("1")});
}

// Releases at wherever the pointer is at that moment.
bool Release() { return XDoTool({QStringLiteral("mouseup"), QStringLiteral("1")}); }

}  // namespace wmtest
