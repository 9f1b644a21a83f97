#pragma once
// The point where the start-up benchmark stops its clock: a listener on
// 127.0.0.1 that takes one program's connection and notes when the first
// 272-byte frame from it has arrived. Given a server's port it relays both
// ways, so the program plays on with the server, and counts the server's
// frames by message number.
#include <QElapsedTimer>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <array>
#include <optional>

class FrameRelay {
 public:
  // clock: started when the program was started; serverPort 0: no server.
  FrameRelay(const QElapsedTimer& clock, quint16 serverPort = 0);
  bool Listen();
  quint16 Port() const { return m_listener.serverPort(); }

  // When the first frame from the program had arrived [ms on the clock].
  std::optional<double> FirstFrameMs() const { return m_firstFrameMs; }
  // Frames the server sent with this message number.
  int ServerFrames(uint8_t msgNo) const { return m_serverFrames[msgNo]; }

 private:
  void Accept();
  void FromProgram();
  void FromServer();

  const QElapsedTimer& m_clock;
  quint16 m_serverPort;
  QTcpServer m_listener;
  QPointer<QTcpSocket> m_program;
  QTcpSocket m_server;
  qint64 m_programBytes = 0;
  QByteArray m_serverBytes;
  std::optional<double> m_firstFrameMs;
  std::array<int, 256> m_serverFrames{};
};
