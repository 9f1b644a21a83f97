#pragma once
// Keeps what Qt's logging says while it lives, in place of the usual output:
// each message with its type and category, in order. Logging rules given to
// it (a category's debug lines, say) hold for the same time. One capture at
// a time.
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <vector>

namespace testsupport {

class LogCapture {
 public:
  struct Line {
    QtMsgType type;
    QString category;
    QString text;
  };

  explicit LogCapture(const QString& rules = {});
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::vector<Line> Lines() const;
  // The texts of every message, in order.
  QStringList Texts() const;
  // The texts of the messages of one type, in order.
  QStringList Texts(QtMsgType type) const;
  // How often a message said exactly text.
  int Count(const QString& text) const { return Texts().count(text); }
  void Clear();

 private:
  bool m_rules;
  QtMessageHandler m_previous;
};

}  // namespace testsupport
