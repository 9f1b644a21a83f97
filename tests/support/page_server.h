#pragma once
// A tiny web server for the advertisement panes' tests: answers every HTTP
// GET on a loopback port with a small page, status 200 for paths that begin
// with "/ok" and 404 for every other path, and records the paths asked for.
// A test may give a path of its own page.
#include <QHash>
#include <QStringList>
#include <QTcpServer>

namespace testsupport {

class PageServer {
 public:
  PageServer();
  bool Listen();  // on 127.0.0.1, any free port
  // The address of a path on this server, e.g. Url("/ok").
  QString Url(const QString& path) const;

  QStringList requests;              // the paths asked for, in order
  QHash<QString, QByteArray> pages;  // the page of an "/ok" path, where a test gives one

 private:
  QTcpServer m_server;
};

}  // namespace testsupport
