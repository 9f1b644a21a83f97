#pragma once
#include <QLocalSocket>
#include <deque>

#include "platform/lobby_link.h"

namespace platform {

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
  void DeliverKept();
  bool TakeAnswer(int32_t command);

  QLocalSocket m_socket;
  QString m_title;
  QByteArray m_buffer;
  std::deque<LobbyRecord> m_kept;  // arrived during a system command's wait
  bool m_inCommand = false;
};

}  // namespace platform
