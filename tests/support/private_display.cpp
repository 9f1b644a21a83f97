/*
 * Brings up a private X display for the GUI tests. Start finds Xvfb and openbox and makes a
 * temporary folder for both logs and openbox's configuration. It starts the server and learns its
 * display number through a pipe, then starts the window manager and waits until it announces
 * itself and answers a request. The children end with the test process, and Stop ends both and
 * removes the folder. A failure leaves its reason, with the program's log tail, in m_problem.
 */
#include "support/private_display.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

namespace testsupport {

namespace {

constexpr int kStartTimeoutMs = 15000;  // a loaded machine starts both slowly

// Starts program with args; it ends with the test process (PR_SET_PDEATHSIG).
// Its output goes to logPath; keepFd stays open in it.
pid_t Spawn(const QString& program, const QStringList& args, const QString& logPath, int keepFd,
            const QByteArray& display, const QByteArray& configHome) {
  // The argument strings are built before the fork, and argv points into words, which must outlive
  // execv.
  std::vector<QByteArray> words{program.toLocal8Bit()};
  for (const QString& a : args) words.push_back(a.toLocal8Bit());
  std::vector<char*> argv;
  for (QByteArray& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);
  const QByteArray log = logPath.toLocal8Bit();
  const pid_t pid = fork();
  if (pid != 0) return pid;
  prctl(PR_SET_PDEATHSIG, SIGTERM);
  const int out = open(log.constData(), O_WRONLY | O_CREAT | O_APPEND, 0600);
  if (out >= 0) {
    dup2(out, STDOUT_FILENO);
    dup2(out, STDERR_FILENO);
  }
  // pipe2 made this descriptor close-on-exec; clearing its flags lets it survive execv for Xvfb to
  // write to.
  if (keepFd >= 0) fcntl(keepFd, F_SETFD, 0);
  if (!display.isEmpty()) setenv("DISPLAY", display.constData(), 1);
  // The window manager's own defaults, not a developer's configuration.
  if (!configHome.isEmpty()) setenv("XDG_CONFIG_HOME", configHome.constData(), 1);
  execv(argv[0], argv.data());
  // Reached only when execv fails; _exit skips the forked copy's atexit handlers and stdio
  // flushes.
  _exit(127);
}

void End(pid_t& pid) {
  // A pid of 0 or -1 (set below once ended) means there is nothing to end, so a second End returns
  // at once.
  if (pid <= 0) return;
  kill(pid, SIGTERM);
  // Up to 200 checks 10 ms apart give the process about two seconds to exit on SIGTERM before
  // SIGKILL.
  for (int i = 0; i < 200; ++i) {
    if (waitpid(pid, nullptr, WNOHANG) == pid) {
      pid = -1;
      return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
  pid = -1;
}

// With WNOHANG, waitpid returns 0 only while the child still runs; a child that has exited is
// reaped here.
bool Alive(pid_t pid) { return pid > 0 && waitpid(pid, nullptr, WNOHANG) == 0; }

QString LogTail(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return {};
  const QByteArray all = f.readAll();
  return QString::fromLocal8Bit(all.right(600)).trimmed();
}

// The window manager has announced itself on the root window.
bool WindowManagerRunning(xcb_connection_t* c) {
  const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
  static const char kName[] = "_NET_SUPPORTING_WM_CHECK";
  xcb_intern_atom_reply_t* atom =
      xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, sizeof kName - 1, kName), nullptr);
  if (!atom) return false;
  xcb_get_property_reply_t* prop = xcb_get_property_reply(
      c, xcb_get_property(c, 0, screen->root, atom->atom, XCB_ATOM_WINDOW, 0, 1), nullptr);
  free(atom);
  // A window-typed property holds one 32-bit window id, which is four bytes; a missing or empty
  // property means no window manager yet.
  const bool set = prop && xcb_get_property_value_length(prop) == 4;
  free(prop);
  return set;
}

xcb_atom_t Atom(xcb_connection_t* c, const char* name) {
  xcb_intern_atom_reply_t* r =
      xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<uint16_t>(strlen(name)), name), nullptr);
  const xcb_atom_t atom = r ? r->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
  free(r);
  return atom;
}

// The window manager announces itself before its event loop runs, and a
// window mapped in between may never be managed: asks it for the frame
// extents of an unmapped window (_NET_REQUEST_FRAME_EXTENTS) until it answers.
bool WindowManagerAnswers(xcb_connection_t* c, std::chrono::steady_clock::time_point deadline) {
  const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
  const xcb_atom_t request = Atom(c, "_NET_REQUEST_FRAME_EXTENTS");
  const xcb_atom_t extents = Atom(c, "_NET_FRAME_EXTENTS");
  const xcb_window_t probe = xcb_generate_id(c);
  xcb_create_window(c, XCB_COPY_FROM_PARENT, probe, screen->root, 0, 0, 1, 1, 0,
                    XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, 0, nullptr);
  xcb_client_message_event_t ask{};
  ask.response_type = XCB_CLIENT_MESSAGE;
  ask.format = 32;
  ask.window = probe;
  ask.type = request;
  bool answered = false;
  // The request is sent again each round, because one sent before the manager's loop runs can go
  // unanswered; each round waits 5 ms, then reads the property.
  while (!answered && !xcb_connection_has_error(c) && std::chrono::steady_clock::now() < deadline) {
    xcb_send_event(c, 0, screen->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&ask));
    xcb_flush(c);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    xcb_get_property_reply_t* prop =
        xcb_get_property_reply(c, xcb_get_property(c, 0, probe, extents, XCB_ATOM_CARDINAL, 0, 4), nullptr);
    // _NET_FRAME_EXTENTS holds four 32-bit cardinals, which is 16 bytes.
    answered = prop && xcb_get_property_value_length(prop) == 16;
    free(prop);
  }
  xcb_destroy_window(c, probe);
  xcb_flush(c);
  return answered;
}

QString LogPath(const QString& dir, const char* name) { return dir + QLatin1Char('/') + QLatin1String(name); }

}  // namespace

bool PrivateDisplay::Start(QSize screen) {
  const QString server = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
  const QString wm = QStandardPaths::findExecutable(QStringLiteral("openbox"));
  if (server.isEmpty() || wm.isEmpty()) {
    m_missing = true;
    m_problem = QStringLiteral("Xvfb or openbox is not installed");
    return false;
  }
  QTemporaryDir dir;
  // The folder is kept so that Stop can remove it.
  dir.setAutoRemove(false);
  if (!dir.isValid()) {
    m_problem = QStringLiteral("no temporary folder");
    return false;
  }
  m_configHome = dir.path();
  return StartServer(server, screen) && StartWindowManager(wm);
}

bool PrivateDisplay::StartServer(const QString& program, QSize screen) {
  int fds[2];
  // Both ends are close-on-exec; Spawn clears that only for the write end it hands to Xvfb.
  if (pipe2(fds, O_CLOEXEC) != 0) {
    m_problem = QStringLiteral("no pipe for Xvfb");
    return false;
  }
  const QString log = LogPath(m_configHome, "xvfb.log");
  const QString size = QStringLiteral("%1x%2x24").arg(screen.width()).arg(screen.height());
  m_server = Spawn(
      program,
      {QStringLiteral("-displayfd"), QString::number(fds[1]), QStringLiteral("-screen"), QStringLiteral("0"),
       size, QStringLiteral("-nolisten"), QStringLiteral("tcp"), QStringLiteral("-noreset")},
      log, fds[1], {}, {});
  // With its own write end closed, the parent sees end of file if Xvfb exits without writing, and
  // the read below then breaks off.
  close(fds[1]);
  // Xvfb writes its display number once it accepts connections.
  QByteArray number;
  pollfd p{fds[0], POLLIN, 0};
  // Reads one byte at a time up to a newline. Each wait for a byte, not the whole read, is bounded
  // by the start timeout.
  while (!number.endsWith('\n') && poll(&p, 1, kStartTimeoutMs) > 0) {
    char c;
    if (read(fds[0], &c, 1) != 1) break;
    number.append(c);
  }
  close(fds[0]);
  if (!number.endsWith('\n')) {
    m_problem = QStringLiteral("Xvfb did not start: ") + LogTail(log);
    return false;
  }
  m_name = QLatin1Char(':') + QString::fromLatin1(number.trimmed());
  return true;
}

bool PrivateDisplay::StartWindowManager(const QString& program) {
  const QString log = LogPath(m_configHome, "openbox.log");
  m_windowManager = Spawn(program, {QStringLiteral("--sm-disable")}, log, -1, m_name.toLocal8Bit(),
                          m_configHome.toLocal8Bit());
  // If the server refuses this connection, the loop below never runs and the start fails.
  xcb_connection_t* c = xcb_connect(m_name.toLocal8Bit().constData(), nullptr);
  bool running = false;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kStartTimeoutMs);
  while (!xcb_connection_has_error(c) && Alive(m_windowManager) &&
         std::chrono::steady_clock::now() < deadline) {
    // Checks every 20 ms while the connection, the window manager process and the deadline all
    // hold.
    if ((running = WindowManagerRunning(c))) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  // One deadline covers both waits, so a slow announcement leaves less time for the answer.
  running = running && WindowManagerAnswers(c, deadline);
  xcb_disconnect(c);
  if (!running) m_problem = QStringLiteral("openbox did not start: ") + LogTail(log);
  return running;
}

void PrivateDisplay::Stop() {
  // End sets both pids to -1 and the folder name is cleared, so a second Stop does nothing.
  End(m_windowManager);
  End(m_server);
  if (!m_configHome.isEmpty()) QDir(m_configHome).removeRecursively();
  m_configHome.clear();
}

}  // namespace testsupport
