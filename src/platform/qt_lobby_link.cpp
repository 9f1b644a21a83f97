#include "platform/qt_lobby_link.h"

#include <QDeadlineTimer>
#include <QScopeGuard>
#include <QTimer>

#include "platform/guard.h"
#include "platform/logging.h"

namespace platform {

namespace {

void LogRecord(const char* what, const LobbyRecord& r) {
  if (r.message == WM_SYSCOMMAND)
    qCInfo(lcPlatform, "lobby link: %s system command 0x%x (%d)", what, static_cast<uint32_t>(r.wParam),
           r.lParam);
  else
    qCInfo(lcPlatform, "lobby link: %s 0x%x (%d, %d)", what, r.message, r.wParam, r.lParam);
}

}  // namespace

QtLobbyLink::QtLobbyLink() {
  QObject::connect(&m_socket, &QLocalSocket::readyRead, [this] { ReadRecords(); });
}

QtLobbyLink::~QtLobbyLink() {
  m_socket.disconnect();
  m_socket.abort();
}

bool QtLobbyLink::Find(const QString& title) {
  if (Connected() && title == m_title) return true;
  m_socket.abort();
  m_buffer.clear();
  m_title = title;
  m_socket.connectToServer(LobbySocketPath(title));
  const bool found = m_socket.waitForConnected(kSysCommandAnswerWaitMs);
  qCInfo(lcPlatform, "lobby link: %s the lobby \"%s\"", found ? "found" : "no", qUtf8Printable(title));
  return found;
}

bool QtLobbyLink::Post(uint32_t message, int32_t wParam, int32_t lParam) {
  if (!Connected()) return false;
  const LobbyRecord record{message, wParam, lParam};
  LogRecord("sent", record);
  m_socket.write(EncodeLobbyRecord(record));
  m_socket.flush();
  if (m_socket.bytesToWrite() > kMaxUnwrittenLobbyBytes) {
    qCWarning(lcPlatform, "lobby link: lost, the lobby has not read %lld bytes",
              static_cast<long long>(m_socket.bytesToWrite()));
    m_socket.abort();  // a lobby that never reads: lost, and the memory back
    return false;
  }
  return true;
}

bool QtLobbyLink::SendSysCommand(int32_t command) {
  if (!Post(WM_SYSCOMMAND, command, 0)) return false;
  // Like SendMessage: block until the lobby has handled it; nothing else of
  // this program runs meanwhile. Other records are kept for later.
  m_inCommand = true;
  QDeadlineTimer deadline(kSysCommandAnswerWaitMs);
  bool answered = TakeAnswer(command);
  while (!answered && !deadline.hasExpired() && Connected()) {
    m_socket.waitForReadyRead(static_cast<int>(deadline.remainingTime()));
    ReadRecords();  // waitForReadyRead may have read them already
    answered = TakeAnswer(command);
  }
  m_inCommand = false;
  if (!answered) qCInfo(lcPlatform, "lobby link: system command 0x%x not answered", command);
  if (!WindowProc) m_kept.clear();  // no window procedure yet: nobody receives them
  if (!m_kept.empty()) QTimer::singleShot(0, [this] { DeliverKept(); });
  return Connected();
}

bool QtLobbyLink::TakeAnswer(int32_t command) {
  for (auto it = m_kept.begin(); it != m_kept.end(); ++it) {
    if (it->message == WM_SYSCOMMAND && it->wParam == command && it->lParam == 1) {
      m_kept.erase(it);
      return true;
    }
  }
  return false;
}

void QtLobbyLink::Flush() {
  if (Connected()) m_socket.waitForBytesWritten(kSysCommandAnswerWaitMs);
}

void QtLobbyLink::ReadRecords() {
  TakeArrivedBytes();
  if (!m_inCommand) DeliverKept();
}

void QtLobbyLink::TakeArrivedBytes() {
  m_buffer.append(m_socket.readAll());
  for (const LobbyRecord& r : TakeLobbyRecords(m_buffer)) {
    LogRecord("received", r);
    m_kept.push_back(r);
  }
}

// One record at a time: a record that arrives while the window procedure
// still runs for the one before (a leave's wait processes events) waits for
// it to return, or a connect order would be torn down by the leave it
// follows. The socket does not announce bytes that arrive while its own
// announcement is being handled, so look for them before stopping.
void QtLobbyLink::DeliverKept() {
  if (m_delivering) return;  // the running delivery takes them in turn
  m_delivering = true;
  const auto done = qScopeGuard([this] { m_delivering = false; });
  for (;;) {
    if (m_kept.empty() && m_socket.bytesAvailable() > 0) TakeArrivedBytes();
    if (m_kept.empty()) break;
    const LobbyRecord r = m_kept.front();
    m_kept.pop_front();
    if (!WindowProc) continue;                 // no window procedure yet: dropped
    if (r.message == WM_SYSCOMMAND) continue;  // a late answer to a command that timed out
    RunGuarded("WindowProc", [&] { WindowProc(r.message, r.wParam, r.lParam); });
  }
}

}  // namespace platform
