#pragma once
// The development game server: one table on a TCP port. A login seats the
// client at a new table (three computer seats fill it and hands are played);
// a reconnect with the token and session id it gave takes the seat back.
// Frames are cut by the shared FrameAssembler and noted by number and size
// only (frames carry the login key); every fault of the client is logged.
#include <QObject>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTextStream>
#include <map>
#include <memory>
#include <random>

#include "shared/message_frame.h"
#include "table.h"

class DevServer : public QObject {
  Q_OBJECT

 public:
  DevServer(QTextStream& log, devserver::TableOptions options);
  ~DevServer() override;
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
  void HandleSeated(const shared::MessageFrame& frame);
  void Login(QTcpSocket* socket, const shared::MessageFrame& frame);
  void Reconnect(QTcpSocket* socket, const shared::MessageFrame& frame);
  void DropTable();
  void Send(QTcpSocket* socket, shared::MessageFrame frame);
  void Note(const std::string& line);

  QTextStream& m_log;
  devserver::TableOptions m_options;
  QTcpServer m_server;
  std::map<QTcpSocket*, Client> m_clients;
  int m_nextId = 1;
  std::mt19937 m_random;
  // The seated client's connection, the token of its login, its table and
  // the owner of the table's pending pauses (dropped with the table).
  QTcpSocket* m_seated = nullptr;
  uint16_t m_token = 0;
  std::unique_ptr<QObject> m_tableContext;
  std::unique_ptr<devserver::Table> m_table;
  int m_faults = 0;
};
