#pragma once
// A game server for end-to-end tests: accepts one client at a time on a
// loopback port, records every 272-byte frame it receives, answers with
// scripted frames and can drop the connection.
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <functional>
#include <vector>

#include "shared/message_frame.h"

namespace testsupport {

class FakeGameServer {
 public:
  FakeGameServer();
  bool Listen();  // on 127.0.0.1, any free port
  quint16 Port() const { return m_server.serverPort(); }

  // Called for each received frame; may Send replies.
  std::function<void(const shared::MessageFrame& frame)> OnFrame;
  void Send(const shared::MessageFrame& frame);
  void SendBytes(const QByteArray& bytes);
  void Drop();
  // The server goes away: it stops listening and drops its client, so its
  // port refuses connections from now on.
  void Close();
  bool HasClient() const;

  // The first received frame with this message number, or nullptr.
  const shared::MessageFrame* FirstFrame(uint8_t msgNo) const;

  std::vector<shared::MessageFrame> received;
  int connections = 0;

 private:
  QTcpServer m_server;
  QPointer<QTcpSocket> m_client;
  shared::FrameAssembler m_assembler;
};

}  // namespace testsupport
