/*
 * Wraps a QWidget as a control with a form-style event model. Geometry is kept in doubles and
 * rounded when applied. Stacking has two layers, with windowed controls above windowless ones. Qt
 * mouse and key events become MouseDown, MouseUp, Click, DblClick, MouseMove, KeyDown, KeyPress
 * and KeyUp callbacks, carrying button codes, shift masks, virtual-key codes and positions, and
 * each callback runs through RunGuarded under its event name. Inner widgets registered with
 * ForwardEventsOf pass their mouse and key events through eventFilter, so a composite control
 * raises the same callbacks as a plain one.
 */
#include "platform/control.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <cmath>

#include "platform/guard.h"

namespace platform {

namespace {

// One Qt button becomes its code; any other button gives 0.
int ButtonOf(Qt::MouseButton button) {
  switch (button) {
    case Qt::LeftButton:
      return vbLeftButton;
    case Qt::RightButton:
      return vbRightButton;
    case Qt::MiddleButton:
      return vbMiddleButton;
    default:
      return 0;
  }
}

// All pressed buttons as one mask, as MouseMove reports them.
int ButtonsOf(Qt::MouseButtons buttons) {
  int b = 0;
  if (buttons & Qt::LeftButton) b |= vbLeftButton;
  if (buttons & Qt::RightButton) b |= vbRightButton;
  if (buttons & Qt::MiddleButton) b |= vbMiddleButton;
  return b;
}

// Halves round away from zero: 2.5 px gives 3.
int Rounded(double v) { return static_cast<int>(std::lround(v)); }

}  // namespace

int ShiftStateOf(Qt::KeyboardModifiers modifiers) {
  int s = 0;
  if (modifiers & Qt::ShiftModifier) s |= vbShiftMask;
  if (modifiers & Qt::ControlModifier) s |= vbCtrlMask;
  if (modifiers & Qt::AltModifier) s |= vbAltMask;
  return s;
}

int VirtualKeyCode(int qtKey) {
  // F1 gives 112 and F12 gives 123; letters and digits map to their upper-case letter and digit
  // codes.
  if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24) return 112 + (qtKey - Qt::Key_F1);
  if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return 'A' + (qtKey - Qt::Key_A);
  if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return '0' + (qtKey - Qt::Key_0);
  switch (qtKey) {
    case Qt::Key_Escape:
      return 27;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return 13;
    case Qt::Key_Space:
      return 32;
    case Qt::Key_Backspace:
      return 8;
    case Qt::Key_Tab:
      return 9;
    case Qt::Key_Shift:
      return 16;
    case Qt::Key_Control:
      return 17;
    case Qt::Key_Alt:
      return 18;
    case Qt::Key_Left:
      return 37;
    case Qt::Key_Up:
      return 38;
    case Qt::Key_Right:
      return 39;
    case Qt::Key_Down:
      return 40;
    case Qt::Key_Delete:
      return 46;
    // An unlisted key gives 0, and the key handlers then raise no KeyDown or KeyUp.
    default:
      return 0;
  }
}

Control::Control(QWidget* parent, Layer layer) : QWidget(parent), m_layer(layer) {
  setMouseTracking(true);  // MouseMove fires without a pressed button, for the hover pictures
  setAttribute(Qt::WA_NoMousePropagation);
  // Only windowed controls take focus, and only by a click.
  if (m_layer == Layer::Windowed) setFocusPolicy(Qt::ClickFocus);
  PlaceInLayer(true);
  ApplyGeometry();
}

void Control::SetLeft(double left) { Move(left, m_top, m_width, m_height); }
void Control::SetTop(double top) { Move(m_left, top, m_width, m_height); }
void Control::SetWidth(double width) { Move(m_left, m_top, width, m_height); }
void Control::SetHeight(double height) { Move(m_left, m_top, m_width, height); }
void Control::Move(double left, double top) { Move(left, top, m_width, m_height); }

void Control::Move(double left, double top, double width, double height) {
  // Negative sizes become 0, and the height also passes through FitHeight, so the stored height
  // can differ from the one asked for.
  height = FitHeight(std::max(0.0, height));
  // Compared after fitting, so a requested height that FitHeight maps back to the current one does
  // not count as a resize.
  const bool resized = width != m_width || height != m_height;
  m_left = left;
  m_top = top;
  m_width = std::max(0.0, width);
  m_height = height;
  ApplyGeometry();
  // OnResized runs after the new geometry is applied, and only when the width or height changed.
  if (resized) OnResized();
}

void Control::ApplyGeometry() {
  setGeometry(Rounded(m_left), Rounded(m_top), Rounded(m_width), Rounded(m_height));
}

void Control::SetVisible(bool visible) {
  m_visible = visible;
  QWidget::setVisible(visible);
}

void Control::SetEnabled(bool enabled) {
  m_enabled = enabled;
  QWidget::setEnabled(enabled);
}

// 0 brings the control to the front of its layer; any other value sends it to the back.
void Control::ZOrder(int position) { PlaceInLayer(position == 0); }

void Control::PlaceInLayer(bool front) {
  QWidget* parent = parentWidget();
  if (!parent) return;
  // children() lists the siblings in stacking order, back to front.
  QWidget* lowestWindowed = nullptr;
  // Finds the backmost sibling that is windowed or is not a Control at all; plain widgets count as
  // windowed.
  for (QObject* child : parent->children()) {
    auto* w = qobject_cast<QWidget*>(child);
    if (!w || w == this || w->isWindow()) continue;
    auto* c = qobject_cast<Control*>(w);
    if (!c || c->ControlLayer() == Layer::Windowed) {
      lowestWindowed = w;
      break;
    }
  }
  if (m_layer == Layer::Windowed) {
    // The back of the windowed layer is just under its lowest member, which
    // keeps it above every windowless sibling.
    if (front || !lowestWindowed)
      raise();
    else
      stackUnder(lowestWindowed);
  } else {
    // A windowless control brought to the front goes just under the lowest windowed sibling, so it
    // never covers one; sent to the back, it goes under every sibling.
    if (!front)
      lower();
    else if (lowestWindowed)
      stackUnder(lowestWindowed);
    else
      raise();
  }
}

void Control::CopyFrom(const Control& other) {
  setFont(other.font());
  setPalette(other.palette());
  setAutoFillBackground(other.autoFillBackground());
  setCursor(other.cursor());
  // Enabled goes through SetEnabled so the stored state follows; visibility is not copied.
  SetEnabled(other.Enabled());
  Move(other.Left(), other.Top(), other.Width(), other.Height());
}

void Control::mousePressEvent(QMouseEvent* event) { MousePressed(*event, event->position()); }
void Control::mouseReleaseEvent(QMouseEvent* event) { MouseReleased(*event, event->position()); }
void Control::mouseMoveEvent(QMouseEvent* event) { MouseMoved(*event, event->position()); }

void Control::mouseDoubleClickEvent(QMouseEvent* event) {
  // Double clicks of other buttons get Qt's default handling.
  if (event->button() != Qt::LeftButton) return QWidget::mouseDoubleClickEvent(event);
  // The release that follows raises MouseUp only: a double click is Down, Up,
  // Click, DblClick, Up, never a second Click.
  RunGuarded("DblClick", [&] {
    if (DblClick) DblClick();
  });
}

// The one place where the pointer's pixels become the handlers' unit.
QPointF Control::MousePosition(QPointF pixels) const {
  // Container-pixel controls report whole pixels, floored, so 10.7 gives 10; all others report
  // twips.
  if (m_mouseUnit == MouseUnit::ContainerPixels) return {std::floor(pixels.x()), std::floor(pixels.y())};
  return TwipsOf(pixels);
}

void Control::MousePressed(const QMouseEvent& event, QPointF pixels) {
  // A left press arms the click; presses of other buttons leave the mark as it was.
  m_pressed = event.button() == Qt::LeftButton || m_pressed;
  const QPointF p = MousePosition(pixels);
  const int button = ButtonOf(event.button()), shift = ShiftStateOf(event.modifiers());
  RunGuarded("MouseDown", [&] {
    if (MouseDown) MouseDown(button, shift, p.x(), p.y());
  });
}

void Control::MouseReleased(const QMouseEvent& event, QPointF pixels) {
  const QPointF p = MousePosition(pixels);
  const int button = ButtonOf(event.button()), shift = ShiftStateOf(event.modifiers());
  // A click needs a left release inside the control after a left press on it; releasing after
  // dragging out gives only MouseUp.
  const bool click = m_pressed && event.button() == Qt::LeftButton && rect().contains(pixels.toPoint());
  if (event.button() == Qt::LeftButton) m_pressed = false;
  RunGuarded("MouseUp", [&] {
    if (MouseUp) MouseUp(button, shift, p.x(), p.y());
  });
  // Click is raised after MouseUp.
  if (click)
    RunGuarded("Click", [&] {
      if (Click) Click();
    });
}

void Control::MouseMoved(const QMouseEvent& event, QPointF pixels) {
  const QPointF p = MousePosition(pixels);
  const int buttons = ButtonsOf(event.buttons()), shift = ShiftStateOf(event.modifiers());
  RunGuarded("MouseMove", [&] {
    if (MouseMove) MouseMove(buttons, shift, p.x(), p.y());
  });
}

// A key that an inner widget (the line of a text box, the list of a list
// box) left unhandled comes up to its control; the control's events saw it
// already in the event filter, so it stops here.
bool Control::KeyCameFromInside() const {
  const QWidget* focus = QApplication::focusWidget();
  return focus && focus != this && isAncestorOf(focus);
}

void Control::keyPressEvent(QKeyEvent* event) {
  event->accept();
  // The event is accepted before returning, so an inner key that reaches here goes no further up
  // the parents.
  if (KeyCameFromInside()) return;
  int keyCode = VirtualKeyCode(event->key());
  const int shift = ShiftStateOf(event->modifiers());
  RunGuarded("KeyDown", [&] {
    // A key without a virtual-key code raises no KeyDown but can still raise KeyPress.
    if (KeyDown && keyCode) KeyDown(keyCode, shift);
  });
  const QString text = event->text();
  // KeyPress fires only for keys that produce exactly one character, and passes that character's
  // UTF-16 unit.
  if (text.size() == 1 && KeyPress) {
    int keyAscii = text.at(0).unicode();
    RunGuarded("KeyPress", [&] { KeyPress(keyAscii); });
  }
}

void Control::keyReleaseEvent(QKeyEvent* event) {
  event->accept();
  if (KeyCameFromInside()) return;
  int keyCode = VirtualKeyCode(event->key());
  const int shift = ShiftStateOf(event->modifiers());
  RunGuarded("KeyUp", [&] {
    if (KeyUp && keyCode) KeyUp(keyCode, shift);
  });
}

void Control::ForwardEventsOf(QWidget* inner) {
  // Mouse tracking is turned on for the inner widget too, so MouseMove fires there without a held
  // button.
  inner->installEventFilter(this);
  inner->setMouseTracking(true);
}

bool Control::eventFilter(QObject* watched, QEvent* event) {
  // Events of the control itself take the normal route.
  if (watched == this) return QWidget::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove: {
      auto* mouse = static_cast<QMouseEvent*>(event);
      // The inner widget's point as a point of this control.
      auto* inner = qobject_cast<QWidget*>(watched);
      // Mapped into this control's coordinates: a press at (5, 5) in an inner widget placed at
      // (10, 20) reports (15, 25).
      const QPointF pixels = inner ? inner->mapTo(this, mouse->position()) : mouse->position();
      if (event->type() == QEvent::MouseButtonPress)
        MousePressed(*mouse, pixels);
      else if (event->type() == QEvent::MouseButtonRelease)
        MouseReleased(*mouse, pixels);
      else
        MouseMoved(*mouse, pixels);
      // Returning false lets the inner widget handle the event as usual after the callbacks.
      return false;
    }
    case QEvent::MouseButtonDblClick:
      mouseDoubleClickEvent(static_cast<QMouseEvent*>(event));
      return false;
    case QEvent::KeyPress: {
      auto* key = static_cast<QKeyEvent*>(event);
      int keyCode = VirtualKeyCode(key->key());
      const int shift = ShiftStateOf(key->modifiers());
      RunGuarded("KeyDown", [&] {
        if (KeyDown && keyCode) KeyDown(keyCode, shift);
      });
      if (keyCode == 0 && KeyDown && VirtualKeyCode(key->key()) != 0) return true;  // handler swallowed it
      const QString text = key->text();
      if (text.size() == 1 && KeyPress) {
        int keyAscii = text.at(0).unicode();
        RunGuarded("KeyPress", [&] { KeyPress(keyAscii); });
        if (keyAscii == 0) return true;  // the handler cancelled the key
      }
      return false;
    }
    case QEvent::KeyRelease: {
      auto* key = static_cast<QKeyEvent*>(event);
      int keyCode = VirtualKeyCode(key->key());
      const int shift = ShiftStateOf(key->modifiers());
      RunGuarded("KeyUp", [&] {
        if (KeyUp && keyCode) KeyUp(keyCode, shift);
      });
      // Key releases always go on to the inner widget.
      return false;
    }
    default:
      return false;
  }
}

}  // namespace platform
