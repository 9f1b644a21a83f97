#pragma once
// Where the measured programs open their windows: Qt's offscreen platform by
// default, or a display of their own, Xvfb with the openbox window manager,
// as on a desktop.
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>

class Display {
 public:
  ~Display();
  // Starts Xvfb and openbox; the reason when that fails, else empty.
  QString StartXvfb();
  // The variables that send a program's windows there.
  QProcessEnvironment Environment() const;
  QString Name() const {
    return m_number < 0 ? QStringLiteral("offscreen") : QStringLiteral("Xvfb with openbox");
  }

 private:
  int m_number = -1;
  QProcess m_xvfb;
  QProcess m_windowManager;
};
