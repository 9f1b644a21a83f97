#include "platform/window_drag.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QWindow>

namespace platform {

namespace {

// The window whose drag waits for the pointer to move; watches every mouse
// event of the application until then.
class PendingDrag : public QObject {
 public:
  void Arm(QWidget& window) {
    m_window = &window;
    qApp->removeEventFilter(this);
    qApp->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::MouseButtonRelease) {
      Disarm();
    } else if (event->type() == QEvent::MouseMove &&
               (static_cast<QMouseEvent*>(event)->buttons() & Qt::LeftButton)) {
      QPointer<QWidget> window = m_window;
      Disarm();
      if (window && window->windowHandle()) window->windowHandle()->startSystemMove();
    }
    return false;
  }

 private:
  void Disarm() {
    m_window = nullptr;
    qApp->removeEventFilter(this);
  }

  QPointer<QWidget> m_window;
};

}  // namespace

void StartWindowDrag(QWidget& window) {
  static PendingDrag pending;
  pending.Arm(window);
}

}  // namespace platform
