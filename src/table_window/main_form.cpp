#include "table_window/main_form.h"

#include <QGuiApplication>

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QMoveEvent>
#include <QPainter>
#include <QTimer>
#include <QWindow>
#include <cmath>

#include "platform/guard.h"
#include "platform/host.h"
#include "platform/qt_sound_device.h"
#include "platform/qt_winsock.h"
#include "shared/run_time_error.h"
#include "table_window/window_chrome.h"

namespace table_window {

MainFormWindow* MainForm = nullptr;

int WholePixels(double twips) { return static_cast<int>(std::lround(twips / kTwipsPerPixel)); }

namespace {

template <typename T>
T& Make(QWidget* parent) {
  return *new T(parent);
}

}  // namespace

MainFormWindow::MainFormWindow()
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint),
      Skin(Make<platform::PictureBox>(this)),
      Pic2(Make<platform::PictureBox>(this)),
      Pic3(Make<platform::PictureBox>(this)),
      Pic4(Make<platform::PictureBox>(this)),
      Pic5(Make<platform::PictureBox>(this)),
      Pic6(Make<platform::PictureBox>(this)),
      Pic7(Make<platform::PictureBox>(this)),
      Pic1(Make<platform::PictureBox>(this)),
      ImgIcon(Make<platform::Image>(this)),
      lcaption(Make<platform::Label>(this)),
      LbMove(Make<platform::Label>(this)),
      Vesko(Make<platform::Image>(&Pic1)),
      imgLocation(Make<platform::Image>(&Pic1)),
      Location(Make<platform::Label>(&Pic1)),
      imgword1(Make<platform::Image>(&Pic1)),
      imgword2(Make<platform::Image>(&Pic1)),
      Bird(Make<platform::Image>(&Pic1)),
      imgBeishu_o(Make<platform::Image>(&Pic1)),
      lblBeishu(Make<platform::Label>(&Pic1)),
      imgDifen(Make<platform::Image>(&Pic1)),
      lblDifen_o(Make<platform::Label>(&Pic1)),
      Imgwealth(Make<platform::Image>(&Pic1)),
      lbwealth(Make<platform::Label>(&Pic1)),
      imgFaPai(Make<platform::Image>(&Pic1)),
      imgDipaiTask(Make<platform::Image>(&Pic1)),
      imgCardMove(Make<platform::Image>(&Pic1)),
      Words(Make<platform::Label>(&Pic1)),
      Number(Make<platform::Label>(&Pic1)),
      Bank(Make<platform::Image>(&Pic1)),
      Lbchat(Make<platform::Label>(&Pic1)),
      ImgShuffle(Make<platform::Image>(&Pic1)),
      LblShuffle(Make<platform::Label>(&Pic1)),
      LbProp(Make<platform::Label>(&Pic1)),
      P2PSocket1(Make<platform::Image>(&Pic1)),
      Time_Img(Make<AnimatedPicture>(&Pic1)),
      UcDiZhu(Make<AnimatedPicture>(&Pic1)),
      bombPlayer(Make<AnimatedPicture>(&Pic1)),
      lblShow(Make<platform::TextBox>(&Pic1)),
      Chat(Make<platform::TextBox>(&Pic1)),
      WebBrowser1(Make<WebBrowser>(&Pic1)),
      WebBrowser2(Make<WebBrowser>(&Pic1)),
      Winsock1(std::make_unique<platform::QtWinsock>()) {
  MainForm = this;
  setMouseTracking(true);
  setAttribute(Qt::WA_OpaquePaintEvent);
  QFont design(QStringLiteral("宋体"));
  design.setPointSizeF(9);
  setFont(design);
  SetCaption(QStringLiteral("qmvro"));
  sound.device = std::make_unique<platform::QtSoundDevice>();

  AdoptDesignElements();
  ApplyDesign();
  StackInDesignOrder();
  ConnectOwnHandlers();
  qApp->installEventFilter(this);  // key preview, and the windows the table owns
}

MainFormWindow::~MainFormWindow() {
  if (MainForm == this) MainForm = nullptr;
}

platform::ControlArray<platform::Image>& MainFormWindow::SeatCardImages(int seat) {
  platform::ControlArray<platform::Image>* const arrays[] = {&cardImage0, &cardImage1, &cardImage2,
                                                             &cardImage3};
  shared::CheckIndex(seat, 0, 3, "big-card pictures");
  return *arrays[seat];
}

platform::ControlArray<platform::Image>& MainFormWindow::SeatSmallCardImages(int seat) {
  platform::ControlArray<platform::Image>* const arrays[] = {&SmallcardImage0, &SmallcardImage1,
                                                             &SmallcardImage2, &SmallcardImage3};
  shared::CheckIndex(seat, 0, 3, "small-card pictures");
  return *arrays[seat];
}

void MainFormWindow::SetLeft(double twips) {
  m_left = twips;
  ApplyGeometry();
}
void MainFormWindow::SetTop(double twips) {
  m_top = twips;
  ApplyGeometry();
}
void MainFormWindow::SetWidth(double twips) {
  m_width = std::max(0.0, twips);
  ApplyGeometry();
}
void MainFormWindow::SetHeight(double twips) {
  m_height = std::max(0.0, twips);
  ApplyGeometry();
}

void MainFormWindow::ApplyGeometry() {
  setGeometry(WholePixels(m_left), WholePixels(m_top), WholePixels(m_width), WholePixels(m_height));
}

void MainFormWindow::SetWindowState(int state) {
  if (state != vbNormal && state != vbMinimized)
    shared::Raise(shared::ErrorNumber::InvalidCall, "window state " + std::to_string(state));
  if (state == m_windowState) return;
  m_windowState = state;
  ApplyQtWindowState();
  Form_Resize();
}

void MainFormWindow::ApplyQtWindowState() {
  if (!m_shown) return;
  m_applyingState = true;
  if (m_windowState == vbMinimized)
    showMinimized();
  else
    showNormal();
  m_applyingState = false;
}

void MainFormWindow::Show() {
  m_shown = true;
  ApplyQtWindowState();
  if (m_shownOnce) return;
  m_shownOnce = true;
  Form_Resize();
}

void MainFormWindow::Hide() {
  m_shown = false;
  hide();
}

void MainFormWindow::SetFrame(WindowFrame frame) {
  m_frame = std::move(frame);
  update();
}

QImage MainFormWindow::FramePicture() const {
  if (m_frame.size.isEmpty()) return {};
  QImage picture(m_frame.size, QImage::Format_ARGB32_Premultiplied);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  DrawFrame(painter);
  return picture;
}

void MainFormWindow::DrawFrame(QPainter& painter) const {
  if (m_frame.skin.isNull()) return;
  for (const FramePiece& p : m_frame.pieces) painter.drawImage(p.to, m_frame.skin, p.from);
}

void MainFormWindow::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), palette().color(QPalette::Button));
  DrawFrame(painter);
}

void MainFormWindow::mouseMoveEvent(QMouseEvent* event) {
  const QPointF p = platform::TwipsOf(event->position());
  int buttons = 0;
  if (event->buttons() & Qt::LeftButton) buttons |= platform::vbLeftButton;
  if (event->buttons() & Qt::RightButton) buttons |= platform::vbRightButton;
  const int shift = platform::ShiftStateOf(event->modifiers());
  platform::RunGuarded("Form_MouseMove", [&] {
    if (MouseMove) MouseMove(buttons, shift, p.x(), p.y());
  });
}

void MainFormWindow::keyPressEvent(QKeyEvent* event) {
  int keyCode = platform::VirtualKeyCode(event->key());
  const int shift = platform::ShiftStateOf(event->modifiers());
  platform::RunGuarded("Form_KeyDown", [&] {
    if (KeyDown && keyCode) KeyDown(keyCode, shift);
  });
}

// Every other window of the process opens over the table window: its owner
// (transient parent) is the table. A window manager keeps an owned window in
// front of its owner and out of focus-stealing prevention, and, where the
// borderless table fills the screen, stacks the table as a full-screen
// window above every window that is not its own, topmost ones included.
// Set when the window is about to be mapped, before the window manager
// first sees it.
void MainFormWindow::OwnWindow(QObject* watched) {
  auto* widget = qobject_cast<QWidget*>(watched);
  if (!widget || widget == this || !widget->isWindow()) return;
  const Qt::WindowType type = widget->windowType();
  if (type == Qt::Popup || type == Qt::ToolTip || type == Qt::Desktop) return;  // Qt places these itself
  QWindow* window = widget->windowHandle();
  QWindow* table = windowHandle();
  if (window && table && window != table && !window->transientParent()) window->setTransientParent(table);
}

// The table's native window was made anew (Qt does so when the first web page
// is added): the windows it owned still name the old one, and a window
// manager would stack them as windows of their own, behind the table. The
// window system reads the owner when a window is mapped, so each shown
// window the table owned is mapped again, now owned by the new window.
void MainFormWindow::OwnWindowsAgain() {
  QWindow* table = windowHandle();
  if (!table) return;
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (widget == this || !widget->isVisible() || !widget->windowHandle()) continue;
    QWindow* owner = widget->windowHandle()->transientParent();
    if (owner && owner != table) continue;  // owned by another window of ours
    widget->windowHandle()->setTransientParent(nullptr);
    widget->hide();
    widget->show();  // owned anew on its way to the screen (OwnWindow)
  }
}

bool MainFormWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Show) OwnWindow(watched);
  // Key preview: a key for a control of this window reaches the window's
  // KeyDown first, once (at the focus widget, before it propagates).
  if (event->type() != QEvent::KeyPress || !m_keyPreview || !KeyDown || watched == this) return false;
  auto* widget = qobject_cast<QWidget*>(watched);
  if (!widget || widget->window() != this || widget != QApplication::focusWidget()) return false;
  auto* key = static_cast<QKeyEvent*>(event);
  int keyCode = platform::VirtualKeyCode(key->key());
  if (!keyCode) return false;
  const int shift = platform::ShiftStateOf(key->modifiers());
  platform::RunGuarded("Form_KeyDown", [&] { KeyDown(keyCode, shift); });
  return keyCode == 0;  // the window's handler took the key
}

bool MainFormWindow::event(QEvent* event) {
  // Qt makes the native window anew when the first web page is added (the
  // window then draws through OpenGL), and the new window comes up normal
  // whatever the table's state. What the window system reports for a short
  // while after is not the player's doing: the table's state is put back.
  if (event->type() == QEvent::WinIdChange && m_shown && internalWinId() == 0) {
    m_windowRemadeAt = platform::CurrentHost().TickCount();
    m_windowRemade = true;
  }
  if (event->type() == QEvent::Show && WindowJustRemade())
    QTimer::singleShot(0, this, [this] { ApplyQtWindowState(); });
  if (event->type() == QEvent::WinIdChange && internalWinId() == 0) m_ownerGone = true;
  if (event->type() == QEvent::Show && m_ownerGone) {
    m_ownerGone = false;
    // After the table's own window is mapped, so that the window manager
    // knows the owner when it maps the owned windows.
    QTimer::singleShot(0, this, [this] { OwnWindowsAgain(); });
  }
  return QWidget::event(event);
}

bool MainFormWindow::WindowJustRemade() const {
  return m_windowRemade && platform::CurrentHost().TickCount() - m_windowRemadeAt < kWindowRemadeSettleMs;
}

void MainFormWindow::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() != QEvent::WindowStateChange || m_applyingState) return;
  // Wayland never reports a window as minimised: its late report of the state
  // would undo every minimise, so the table's own state stands there.
  if (QGuiApplication::platformName() == QLatin1String("wayland")) return;
  // The window system minimised or restored the window (task bar, keys).
  const int state = (windowState() & Qt::WindowMinimized) ? vbMinimized : vbNormal;
  if (state == m_windowState) return;
  if (WindowJustRemade()) {
    QTimer::singleShot(0, this, [this] { ApplyQtWindowState(); });
    return;
  }
  m_windowState = state;
  platform::RunGuarded("Form_Resize", [] { Form_Resize(); });
}

void MainFormWindow::moveEvent(QMoveEvent* event) {
  QWidget::moveEvent(event);
  // Only the window system's moves: the table's own SetLeft and SetTop
  // already hold the place, to the fraction of a pixel. Wayland reports no
  // positions, and a minimised window's reported place is not where it shows.
  if (!event->spontaneous() || m_windowState == vbMinimized || isMinimized()) return;
  if (QGuiApplication::platformName() == QLatin1String("wayland")) return;
  // A report of the place the table asked for keeps its exact twips.
  const QPoint at = geometry().topLeft();
  if (at.x() != WholePixels(m_left)) m_left = at.x() * kTwipsPerPixel;
  if (at.y() != WholePixels(m_top)) m_top = at.y() * kTwipsPerPixel;
}

void MainFormWindow::closeEvent(QCloseEvent* event) {
  platform::RunGuarded("Form_Unload", [this] {
    if (Unload) Unload();
  });
  event->accept();
}

}  // namespace table_window
