#pragma once
// The base of every control wrapper. Geometry is kept as double pixels exactly
// as the layouts compute it (415.4, 70.5, ...) and handed to Qt rounded; the
// layouts and the tests read the exact values back. Visible and Enabled are
// the control's own properties (a control inside a hidden container still
// reads as visible). Controls live in one of two layers: windowless ones
// (images, labels) always lie below windowed ones (picture boxes, text and
// list boxes, web panes) of the same container; ZOrder orders a control
// within its layer.
#include <QPointF>
#include <QWidget>
#include <functional>

namespace platform {

enum class Layer { Windowless, Windowed };

// Mouse buttons and shift keys as the event handlers receive them.
enum MouseButton : int { vbLeftButton = 1, vbRightButton = 2, vbMiddleButton = 4 };
enum ShiftState : int { vbShiftMask = 1, vbCtrlMask = 2, vbAltMask = 4 };

// Twips, the unit of window positions and of the controls' mouse events: 15
// to a pixel whatever the screen's resolution.
constexpr double kTwipsPerPixel = 15.0;
inline QPointF TwipsOf(QPointF pixels) { return pixels * kTwipsPerPixel; }

// The unit of X and Y in a control's mouse events, relative to its top left
// corner: twips, or (the animated picture control) the whole pixels its
// container measures in.
enum class MouseUnit { Twips, ContainerPixels };

class Control : public QWidget {
  Q_OBJECT

 public:
  Control(QWidget* parent, Layer layer);

  double Left() const { return m_left; }
  double Top() const { return m_top; }
  double Width() const { return m_width; }
  double Height() const { return m_height; }
  void SetLeft(double left);
  void SetTop(double top);
  void SetWidth(double width);
  void SetHeight(double height);
  void Move(double left, double top);
  void Move(double left, double top, double width, double height);

  bool Visible() const { return m_visible; }
  void SetVisible(bool visible);
  bool Enabled() const { return m_enabled; }
  void SetEnabled(bool enabled);

  // 0: to the front of its layer; 1: to the back.
  void ZOrder(int position = 0);
  Layer ControlLayer() const { return m_layer; }

  // Element number in a control array; -1 when the control is in none.
  int Index() const { return m_index; }
  void SetIndex(int index) { m_index = index; }

  // Copies what a new element of a control array takes from element 0: size,
  // enabled state, font, palette. Subclasses add their own properties.
  virtual void CopyFrom(const Control& other);

  MouseUnit MouseEventUnit() const { return m_mouseUnit; }
  void SetMouseEventUnit(MouseUnit unit) { m_mouseUnit = unit; }

  std::function<void()> Click;
  std::function<void()> DblClick;
  std::function<void(int button, int shift, double x, double y)> MouseDown;
  std::function<void(int button, int shift, double x, double y)> MouseMove;
  std::function<void(int button, int shift, double x, double y)> MouseUp;
  std::function<void(int& keyCode, int shift)> KeyDown;
  std::function<void(int& keyCode, int shift)> KeyUp;
  std::function<void(int& keyAscii)> KeyPress;

 protected:
  // Called after Width or Height changed.
  virtual void OnResized() {}
  // The height the control takes when asked for height (a list box keeps
  // whole lines).
  virtual double FitHeight(double height) const { return height; }

  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;

  // For controls that hold an inner Qt widget: its key and mouse events are
  // handed to this control's events.
  void ForwardEventsOf(QWidget* inner);
  bool KeyCameFromInside() const;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ApplyGeometry();
  void PlaceInLayer(bool front);
  // The mouse events at a point in pixels of this control.
  void MousePressed(const QMouseEvent& event, QPointF pixels);
  void MouseReleased(const QMouseEvent& event, QPointF pixels);
  void MouseMoved(const QMouseEvent& event, QPointF pixels);
  QPointF MousePosition(QPointF pixels) const;

  Layer m_layer;
  double m_left = 0, m_top = 0, m_width = 0, m_height = 0;
  bool m_visible = true;
  bool m_enabled = true;
  int m_index = -1;
  bool m_pressed = false;
  MouseUnit m_mouseUnit = MouseUnit::Twips;
};

// Key code of a Qt key as the key handlers expect it (the original's virtual
// key codes: 112 for F1, 27 for Escape, 13 for Enter, letters upper case).
int VirtualKeyCode(int qtKey);
// Shift state of Qt modifiers.
int ShiftStateOf(Qt::KeyboardModifiers modifiers);

}  // namespace platform
