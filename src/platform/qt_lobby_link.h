#pragma once
#include <QLocalSocket>
#include <deque>

#include "platform/lobby_link.h"

namespace platform {

// At most this much may wait unwritten for a lobby that does not read (a
// record is 12 bytes); past it the link counts as lost, as when the lobby
// closes it.
constexpr qint64 kMaxUnwrittenLobbyBytes = 64 * 1024;

class QtLobbyLink : public LobbyLink {
 public:
  QtLobbyLink();
  ~QtLobbyLink() override;

  bool Find(const QString& title) override;
  bool Post(uint32_t message, int32_t wParam, int32_t lParam) override;
  bool SendSysCommand(int32_t command) override;
  void Flush() override;

 private:
  bool Connected() const { return m_socket.state() == QLocalSocket::ConnectedState; }
  void ReadRecords();
  void TakeArrivedBytes();
  void DeliverKept();
  bool TakeAnswer(int32_t command);

  QLocalSocket m_socket;
  QString m_title;
  QByteArray m_buffer;
  std::deque<LobbyRecord> m_kept;  // not yet delivered, in arrival order
  bool m_inCommand = false;        // within a system command's wait
  bool m_delivering = false;       // the window procedure runs for a record
};

}  // namespace platform
