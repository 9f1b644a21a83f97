#pragma once
// A private X display with a real window manager, for the window-manager
// tests and the start-up benchmark: Xvfb at a chosen screen size on a display
// number it picks itself, and openbox managing it with its default
// configuration. Both end with this object, or with the process that started
// them, however it ends.
#include <sys/types.h>
#include <QSize>
#include <QString>

namespace testsupport {

class PrivateDisplay {
 public:
  PrivateDisplay() = default;
  ~PrivateDisplay() { Stop(); }
  PrivateDisplay(const PrivateDisplay&) = delete;
  PrivateDisplay& operator=(const PrivateDisplay&) = delete;

  // Starts Xvfb and openbox; false with Problem() saying why.
  bool Start(QSize screen);
  void Stop();

  // ":N", once started.
  QString Name() const { return m_name; }
  QString Problem() const { return m_problem; }
  // Xvfb or openbox is not installed (as opposed to failing to start).
  bool Missing() const { return m_missing; }

 private:
  // program is the path Start found.
  bool StartServer(const QString& program, QSize screen);
  bool StartWindowManager(const QString& program);

  pid_t m_server = -1;
  pid_t m_windowManager = -1;
  QString m_name;
  QString m_problem;
  QString m_configHome;
  bool m_missing = false;
};

}  // namespace testsupport
