#pragma once
// A real SOCKS5 server for end-to-end tests: the system's microsocks
// (scripts/setup installs it), run as a child process on a free loopback
// port, with or without a user name and password. It cannot pick a port
// itself, so one is chosen and, when another process takes it first, the
// next one is tried.
#include <QProcess>
#include <QString>
#include <QStringList>

namespace testsupport {

class RealSocks5Proxy {
 public:
  RealSocks5Proxy() = default;
  ~RealSocks5Proxy();
  RealSocks5Proxy(const RealSocks5Proxy&) = delete;
  RealSocks5Proxy& operator=(const RealSocks5Proxy&) = delete;

  // The program's path, or empty when it is not installed.
  static QString Program();

  // Starts it on 127.0.0.1 and returns once it answers as a SOCKS5 server;
  // an empty user name starts it without authentication. False when it
  // could not be started (Problem() says why).
  bool Start(const QString& user = {}, const QString& password = {});
  // Ends it (a started proxy also ends with this object).
  void Stop();
  // Starts it again on the same port with the same account, as a proxy that
  // was gone comes back; false when the port is taken meanwhile.
  bool Restart();

  quint16 Port() const { return m_port; }
  QString Problem() const { return m_problem; }

 private:
  // Runs it on m_port until it answers there, or until it ends.
  bool Launch();

  QProcess m_process;
  QStringList m_account;  // its options for the user name and password
  quint16 m_port = 0;
  QString m_problem;
};

}  // namespace testsupport
