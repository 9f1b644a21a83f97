/*
 * Runs the measured programs on a display of their own: StartXvfb checks that Xvfb and openbox are
 * installed, picks a display number nobody holds, starts Xvfb and waits for its socket, then
 * starts openbox with the variables that Environment returns. Environment reports Qt's offscreen
 * platform until a display number has been recorded, and the xcb platform with DISPLAY afterwards.
 * The destructor stops both processes.
 */
#include "display.h"

#include <unistd.h>
#include <QFile>
#include <QStandardPaths>
#include <QThread>

namespace {

// The search for a free number starts here plus the process id modulo 100, so it spans 140 to 239
// before any stepping.
constexpr int kFirstDisplay = 140;  // above what a desktop or the tests take
constexpr int kDisplayTries = 50;
constexpr int kStartLimitMs = 10000;

QString SocketOf(int number) { return QStringLiteral("/tmp/.X11-unix/X%1").arg(number); }

// Polls every 20 ms for up to 10 s, then checks once more, so a socket that appears right at the
// limit still counts.
bool WaitFor(const std::function<bool()>& done) {
  for (int waited = 0; waited < kStartLimitMs; waited += 20) {
    if (done()) return true;
    QThread::msleep(20);
  }
  return done();
}

}  // namespace

// Stops the window manager before Xvfb, since openbox runs on that display. Each process gets
// terminate, then kill if it is still running after 3 s.
Display::~Display() {
  for (QProcess* p : {&m_windowManager, &m_xvfb}) {
    if (p->state() == QProcess::NotRunning) continue;
    p->terminate();
    if (!p->waitForFinished(3000)) p->kill();
    p->waitForFinished(3000);
  }
}

QString Display::StartXvfb() {
  for (const char* program : {"Xvfb", "openbox"})
    if (QStandardPaths::findExecutable(QString::fromLatin1(program)).isEmpty())
      return QStringLiteral("%1 is not installed (apt-get install xvfb openbox)").arg(program);
  // A free display number: no socket and no lock file.
  int number = kFirstDisplay + static_cast<int>(::getpid() % 100);
  // Steps up past numbers that have a socket or a lock file, at most 50 times; for example, pid
  // 12345 starts at 185.
  for (int i = 0; i < kDisplayTries && (QFile::exists(SocketOf(number)) ||
                                        QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(number)));
       ++i)
    ++number;
  m_xvfb.start(QStringLiteral("Xvfb"),
               {QStringLiteral(":%1").arg(number), QStringLiteral("-screen"), QStringLiteral("0"),
                QStringLiteral("1280x1024x24"), QStringLiteral("-nolisten"), QStringLiteral("tcp")});
  if (!m_xvfb.waitForStarted() || !WaitFor([&] { return QFile::exists(SocketOf(number)); }))
    return QStringLiteral("Xvfb did not start on :%1").arg(number);
  // Recorded only once the socket exists, so Environment still reports offscreen while the
  // start-up is failing.
  m_number = number;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  // Needs m_number set first, so that openbox receives DISPLAY for the new server.
  env.insert(Environment());
  m_windowManager.setProcessEnvironment(env);
  m_windowManager.start(QStringLiteral("openbox"), {});
  if (!m_windowManager.waitForStarted()) return QStringLiteral("openbox did not start");
  // openbox has no ready signal; it manages the screen well within a second.
  QThread::msleep(1000);
  if (m_windowManager.state() == QProcess::NotRunning) return QStringLiteral("openbox ended at once");
  return {};
}

QProcessEnvironment Display::Environment() const {
  QProcessEnvironment env;
  if (m_number < 0) {
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  } else {
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("DISPLAY"), QStringLiteral(":%1").arg(m_number));
  }
  return env;
}
