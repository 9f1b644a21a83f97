#pragma once
// The development game server: accepts table clients on a TCP port, cuts
// their streams into 272-byte frames, answers a login with an accepted login
// reply and notes every frame it receives (number and size only; frames carry
// the login key).
#include <QObject>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTextStream>
#include <map>

#include "shared/message_frame.h"

class DevServer : public QObject {
  Q_OBJECT

 public:
  explicit DevServer(QTextStream& log);
  bool Listen(quint16 port);
  quint16 Port() const { return m_server.serverPort(); }

 private:
  struct Client {
    int id;
    shared::FrameAssembler assembler;
  };
  void Accept();
  void Read(QTcpSocket* socket);
  void Handle(QTcpSocket* socket, Client& client, const shared::MessageFrame& frame);
  void Send(QTcpSocket* socket, const shared::MessageFrame& frame);

  QTextStream& m_log;
  QTcpServer m_server;
  std::map<QTcpSocket*, Client> m_clients;
  int m_nextId = 1;
};
