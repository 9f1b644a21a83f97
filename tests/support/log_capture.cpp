/*
 * Routes Qt's messages into one process-wide list, under a mutex, for as long as a LogCapture
 * lives. The constructor empties the list and installs the handler; the destructor puts back the
 * previous handler and drops any rules it set.
 */
#include "support/log_capture.h"

#include <QLoggingCategory>
#include <QMutex>

namespace testsupport {

namespace {

// The web engine and the sound layer may log from threads of their own.
QMutex g_mutex;
std::vector<LogCapture::Line> g_lines;

void Keep(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  const QMutexLocker lock(&g_mutex);
  g_lines.push_back({type, QString::fromUtf8(context.category), text});
}

}  // namespace

LogCapture::LogCapture(const QString& rules) : m_rules(!rules.isEmpty()) {
  Clear();
  if (m_rules) QLoggingCategory::setFilterRules(rules);
  m_previous = qInstallMessageHandler(Keep);
}

LogCapture::~LogCapture() {
  qInstallMessageHandler(m_previous);
  // An empty rule string removes the constructor's rules; rules set earlier through setFilterRules
  // are not restored.
  if (m_rules) QLoggingCategory::setFilterRules(QString());
}

std::vector<LogCapture::Line> LogCapture::Lines() const {
  const QMutexLocker lock(&g_mutex);
  // Returns a copy, so callers can read it after the lock is released while other threads keep
  // logging.
  return g_lines;
}

QStringList LogCapture::Texts() const {
  QStringList texts;
  for (const Line& line : Lines()) texts << line.text;
  return texts;
}

QStringList LogCapture::Texts(QtMsgType type) const {
  QStringList texts;
  for (const Line& line : Lines())
    if (line.type == type) texts << line.text;
  return texts;
}

void LogCapture::Clear() {
  const QMutexLocker lock(&g_mutex);
  g_lines.clear();
}

}  // namespace testsupport
