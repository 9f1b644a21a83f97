#include "lobby_window.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QTime>
#include <QVBoxLayout>

namespace {

// Lobby to client.
constexpr uint32_t LobbyQueryState = 0x465;
constexpr uint32_t LobbyCloseRequest = 0x303;
constexpr uint32_t LobbyLeaveOrder = 0x400;
constexpr uint32_t LobbyConnectNow = 0x16;

// A client that finds the lobby gone on its next look-up ends at once; one
// that needs no look-up meanwhile (a game server that is still there) is
// ended after this, so the lobby's process does not stay for ever.
constexpr int kClientEndWaitMs = 15000;
constexpr int kClientTerminateWaitMs = 5000;

}  // namespace

QString ClientMessageName(uint32_t message, int32_t wParam) {
  switch (message) {
    case 0x16:
      return QStringLiteral("LobbyTableNotConnected (0x16)");
    case 0x303:
      return QStringLiteral("LobbyTableConnected (0x303)");
    case 0x467:
      return QStringLiteral("LobbyHandStarted (0x467)");
    case 0x465:
      return QStringLiteral("LobbyReplyInHand (0x465)");
    case 0x466:
      return QStringLiteral("LobbyReplyLoggingIn (0x466)");
    case 0x400:
      return QStringLiteral("LobbyReplyLeft (0x400)");
    case platform::WM_SYSCOMMAND:
      if (wParam == platform::SC_RESTORE) return QStringLiteral("restore the lobby window");
      if (wParam == platform::SC_MINIMIZE) return QStringLiteral("minimise the lobby window");
      return QStringLiteral("system command 0x%1").arg(wParam, 0, 16);
    default:
      return QStringLiteral("message 0x%1").arg(message, 0, 16);
  }
}

LobbyWindow::LobbyWindow(const QString& title, const QString& clientPath, const QString& commandLine,
                         QTextStream& log)
    : m_server(title),
      m_clientPath(clientPath),
      m_commandLine(commandLine),
      m_log(log),
      m_list(new QListWidget) {
  setWindowTitle(title);
  resize(520, 420);
  auto* buttons = new QHBoxLayout;
  const struct {
    const char* label;
    uint32_t message;
  } sends[] = {{"Query state", LobbyQueryState},
               {"Close request", LobbyCloseRequest},
               {"Leave order", LobbyLeaveOrder},
               {"Connect now", LobbyConnectNow}};
  for (const auto& s : sends) {
    auto* b = new QPushButton(QString::fromLatin1(s.label));
    const uint32_t message = s.message;
    connect(b, &QPushButton::clicked, this, [this, message] { SendToClient(message); });
    buttons->addWidget(b);
  }
  auto* start = new QPushButton(QStringLiteral("Start client"));
  connect(start, &QPushButton::clicked, this, &LobbyWindow::StartClient);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(QStringLiteral("Messages from the table client:")));
  layout->addWidget(m_list);
  layout->addLayout(buttons);
  layout->addWidget(start);

  m_server.Received = [this](const platform::LobbyRecord& r) { OnRecord(r); };
  m_server.ClientArrived = [this] { Note(QStringLiteral("the table client found the lobby")); };
  m_client.setProcessChannelMode(QProcess::ForwardedChannels);
  connect(&m_client, &QProcess::finished, this, &LobbyWindow::OnClientEnded);
  m_clientEndLimit.setSingleShot(true);
  connect(&m_clientEndLimit, &QTimer::timeout, this, &LobbyWindow::EndClient);
}

bool LobbyWindow::Listen() { return m_server.Listen(); }

void LobbyWindow::StartClient() {
  if (m_closed || m_client.state() != QProcess::NotRunning) return;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  // Handed over in the environment, which other users cannot read: the line
  // carries the login key and the proxy password.
  env.insert(QStringLiteral("TABLECLIENT_COMMAND_LINE"), m_commandLine);
  m_client.setProcessEnvironment(env);
  m_client.start(m_clientPath, {});
  Note(QStringLiteral("starting the table client"));
}

void LobbyWindow::Note(const QString& line) {
  const QString stamped = QTime::currentTime().toString(QStringLiteral("HH:mm:ss.zzz ")) + line;
  m_list->addItem(stamped);
  m_list->scrollToBottom();
  m_log << "lobby: " << line << Qt::endl;
}

void LobbyWindow::OnRecord(const platform::LobbyRecord& record) {
  Note(ClientMessageName(record.message, record.wParam));
  if (record.message != platform::WM_SYSCOMMAND) return;
  if (record.wParam == platform::SC_RESTORE)
    showNormal(), raise();
  else if (record.wParam == platform::SC_MINIMIZE)
    showMinimized();
}

void LobbyWindow::SendToClient(uint32_t message) {
  const bool sent = m_server.Send({message, 0, 0});
  Note(
      QStringLiteral("%1 0x%2 to the table client").arg(sent ? "sent" : "no client for").arg(message, 0, 16));
}

// A lobby that goes away leaves the client running: the client ends when it
// next looks the lobby up and finds none. So the link closes at once, and
// the program waits for the client instead of killing it with its process.
void LobbyWindow::closeEvent(QCloseEvent* event) {
  QWidget::closeEvent(event);
  if (m_closed) return;
  m_closed = true;
  m_server.Close();
  Note(QStringLiteral("the lobby window closed"));  // scripts/run ends the game server on this line
  if (m_client.state() == QProcess::NotRunning) return QCoreApplication::quit();
  Note(QStringLiteral("waiting at most %1 s for the table client to end").arg(kClientEndWaitMs / 1000));
  m_clientEndLimit.start(kClientEndWaitMs);
}

void LobbyWindow::OnClientEnded(int exitCode, QProcess::ExitStatus status) {
  if (status == QProcess::NormalExit)
    Note(QStringLiteral("the table client ended (exit code %1)").arg(exitCode));
  else
    Note(QStringLiteral("the table client was ended by signal %1").arg(exitCode));
  if (!m_closed) return;
  m_clientEndLimit.stop();
  QCoreApplication::quit();
}

void LobbyWindow::EndClient() {
  Note(QStringLiteral("the table client has not ended within %1 s; ending it").arg(kClientEndWaitMs / 1000));
  m_client.terminate();
  if (m_client.waitForFinished(kClientTerminateWaitMs)) return;
  m_client.kill();
  m_client.waitForFinished(kClientTerminateWaitMs);
  QCoreApplication::quit();  // ended or not, the lobby has waited enough
}
