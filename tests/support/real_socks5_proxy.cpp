#include "support/real_socks5_proxy.h"

#include <QHostAddress>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>

#include "support/spin.h"

namespace testsupport {

namespace {

// A port taken by another process between the choice and the start ends the
// proxy at once; so many choices are tried before giving up.
constexpr int kPortChoices = 5;

// A port that was free a moment ago (0 when none could be had).
quint16 FreeLoopbackPort() {
  QTcpServer probe;
  if (!probe.listen(QHostAddress::LocalHost, 0)) return 0;
  return probe.serverPort();
}

// Whether the port answers a SOCKS5 greeting with a SOCKS5 method reply.
// A connection refused or closed answers false at once.
bool AnswersAsSocks5(quint16 port) {
  QTcpSocket probe;
  bool settled = false, answered = false;
  QObject::connect(&probe, &QTcpSocket::connected, [&] { probe.write(QByteArray("\x05\x01\x00", 3)); });
  QObject::connect(&probe, &QTcpSocket::readyRead, [&] {
    if (probe.bytesAvailable() < 2) return;
    answered = probe.read(1) == QByteArray(1, '\x05');
    settled = true;
  });
  QObject::connect(&probe, &QTcpSocket::errorOccurred, [&] { settled = true; });
  probe.connectToHost(QHostAddress::LocalHost, port);
  SpinUntil([&] { return settled; });
  probe.abort();
  return answered;
}

}  // namespace

RealSocks5Proxy::~RealSocks5Proxy() { Stop(); }

QString RealSocks5Proxy::Program() { return QStandardPaths::findExecutable(QStringLiteral("microsocks")); }

bool RealSocks5Proxy::Start(const QString& user, const QString& password) {
  if (Program().isEmpty()) {
    m_problem = QStringLiteral("microsocks is not installed");
    return false;
  }
  m_account.clear();
  if (!user.isEmpty()) m_account << QStringLiteral("-u") << user << QStringLiteral("-P") << password;
  for (int choice = 0; choice < kPortChoices; ++choice) {
    m_port = FreeLoopbackPort();
    if (Launch()) return true;
  }
  return false;
}

bool RealSocks5Proxy::Restart() {
  Stop();
  return Launch();
}

bool RealSocks5Proxy::Launch() {
  m_process.setProcessChannelMode(QProcess::MergedChannels);
  m_process.start(Program(), QStringList{QStringLiteral("-i"), QStringLiteral("127.0.0.1"),
                                         QStringLiteral("-p"), QString::number(m_port)} +
                                 m_account);
  if (!m_process.waitForStarted()) {
    m_problem = QStringLiteral("microsocks did not start: ") + m_process.errorString();
    return false;
  }
  // It listens at once, or ends when the port is taken.
  bool ready = false;
  SpinUntil([&] { return m_process.state() != QProcess::Running || (ready = AnswersAsSocks5(m_port)); });
  if (ready && m_process.state() == QProcess::Running) return true;
  // Its output names the failure, never the password it was given.
  m_problem = QStringLiteral("microsocks did not listen on port %1: %2")
                  .arg(m_port)
                  .arg(QString::fromLocal8Bit(m_process.readAll()).trimmed());
  Stop();
  return false;
}

void RealSocks5Proxy::Stop() {
  if (m_process.state() == QProcess::NotRunning) return;
  m_process.kill();
  m_process.waitForFinished();
}

}  // namespace testsupport
