#pragma once
// In-memory double of the lobby link: the test says which lobby windows exist,
// reads what the client looked up, posted and sent, in order, and delivers
// lobby messages to the client's window procedure.
#include <QSet>
#include <deque>
#include <vector>

#include "platform/lobby_link.h"

namespace testsupport {

class FakeLobbyLink : public platform::LobbyLink {
 public:
  enum class Kind { Find, Post, SysCommand };
  struct Event {
    Kind kind;
    QString title;
    platform::LobbyRecord record;  // Post and SysCommand
  };

  bool Find(const QString& title) override;
  bool Post(uint32_t message, int32_t wParam, int32_t lParam) override;
  bool SendSysCommand(int32_t command) override;
  void Flush() override { ++flushCount; }

  // A lobby message arrives (dropped while no window procedure is installed).
  // One that arrives while the window procedure runs for another (from a
  // wait's scripted action) is delivered once that returns, as the real link
  // does.
  void Deliver(uint32_t message, int32_t wParam = 0, int32_t lParam = 0);

  // Only the posts (in order) and only the system commands (in order).
  std::vector<platform::LobbyRecord> Posts() const;
  std::vector<int32_t> SysCommands() const;

  QSet<QString> windows{QStringLiteral("蔚可山庄")};  // lobby titles that exist
  std::vector<Event> events;
  int flushCount = 0;
  // Runs inside SendSysCommand, as the lobby handles the command.
  std::function<void(int32_t command)> onSysCommand;

 private:
  QString m_found;
  std::deque<platform::LobbyRecord> m_waiting;
  bool m_delivering = false;
};

}  // namespace testsupport
