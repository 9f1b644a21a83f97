#include "platform/qt_host.h"

#include <unistd.h>
#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QThread>
#include <QTime>
#include <QUrl>

#include "platform/message_box.h"
#include "platform/runtime_folder.h"
#include "platform/secret_variable.h"

namespace platform {

namespace {

// The lobby hands the command line over in this variable (other users cannot
// read a process's environment); by hand the arguments serve.
constexpr char kCommandLineVariable[] = "TABLECLIENT_COMMAND_LINE";
// For trying the reduced layout on a large screen: "WIDTHxHEIGHTxDEPTH".
constexpr char kScreenVariable[] = "TABLECLIENT_SCREEN";

QString ReadCommandLine() {
  // The line carries the login key and the proxy password: keep it out of
  // the environment of any process started later (the web panes' helpers)
  // and out of this process's own start environment.
  if (const std::optional<QString> line = TakeSecretVariable(kCommandLineVariable)) return *line;
  QStringList args = QCoreApplication::arguments();
  if (!args.isEmpty()) args.removeFirst();
  return args.join(QLatin1Char(' '));
}

bool ScreenOverride(QSize* size, int* depth) {
  const QStringList parts = qEnvironmentVariable(kScreenVariable).split(QLatin1Char('x'));
  if (parts.size() != 3) return false;
  bool okW = false, okH = false, okD = false;
  const int w = parts[0].toInt(&okW), h = parts[1].toInt(&okH), d = parts[2].toInt(&okD);
  if (!okW || !okH || !okD || w <= 0 || h <= 0 || d <= 0) return false;
  if (size) *size = QSize(w, h);
  if (depth) *depth = d;
  return true;
}

QElapsedTimer& Uptime() {
  static QElapsedTimer timer;
  if (!timer.isValid()) timer.start();
  return timer;
}

}  // namespace

QtHost::QtHost() : m_commandLine(ReadCommandLine()) { Uptime(); }

QtHost::~QtHost() = default;

int QtHost::MsgBox(const QString& prompt, int style, const QString& title) {
  const std::unique_ptr<QMessageBox> box = MakeMessageBox(prompt, style, title, m_dialogOwner);
  box->show();
  box->raise();
  box->activateWindow();
  return MessageBoxAnswer(box->exec());
}

void QtHost::EndProgram(ExitStatus status) {
  RunBeforeEnd();
  ::_exit(static_cast<int>(status));
}

QSize QtHost::ScreenSize() const {
  QSize size;
  if (ScreenOverride(&size, nullptr)) return size;
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? screen->size() : QSize(1024, 768);
}

int QtHost::ColorDepth() const {
  int depth = 0;
  if (ScreenOverride(nullptr, &depth)) return depth;
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? screen->depth() : 32;
}

bool QtHost::PrevInstance() {
  if (m_instanceLock) return false;
  auto lock = std::make_unique<QLockFile>(RuntimeFolder() + QStringLiteral("/tableclient.lock"));
  lock->setStaleLockTime(0);  // a lock is stale only when its process is gone
  if (!lock->tryLock(0)) return true;
  m_instanceLock = std::move(lock);
  return false;
}

QString QtHost::ProgramFolder() const { return QCoreApplication::applicationDirPath(); }

uint32_t QtHost::TickCount() { return static_cast<uint32_t>(Uptime().elapsed()); }

float QtHost::SecondsSinceMidnight() {
  return static_cast<float>(QTime::currentTime().msecsSinceStartOfDay()) / 1000.0f;
}

QDateTime QtHost::Now() { return QDateTime::currentDateTime(); }

void QtHost::DoEvents() {
  QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
  const bool handled = dispatcher && dispatcher->processEvents(QEventLoop::AllEvents);
  QCoreApplication::sendPostedEvents();
  // Waits loop over DoEvents; with nothing to do, give the machine a moment.
  if (!handled) QThread::usleep(500);
}

void QtHost::Sleep(int ms) {
  if (ms > 0) QThread::msleep(static_cast<unsigned long>(ms));
}

float QtHost::Rnd() { return std::uniform_real_distribution<float>(0.0f, 1.0f)(m_random); }

void QtHost::Randomize() { m_random.seed(static_cast<uint32_t>(QDateTime::currentMSecsSinceEpoch())); }

bool QtHost::OpenUrl(const QString& url) { return QDesktopServices::openUrl(QUrl(url)); }

}  // namespace platform
