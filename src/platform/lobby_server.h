#pragma once
// The lobby's end of the lobby link: what the lobby stand-in and the tests'
// fake lobby listen with. One client at a time.
#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>
#include <functional>

#include "platform/lobby_link.h"

namespace platform {

class LobbyServer {
 public:
  // folder: where the socket lives; empty = the user's runtime folder.
  explicit LobbyServer(const QString& title, const QString& folder = QString());
  ~LobbyServer();

  // Starts listening (a stale socket of an earlier run is removed first).
  bool Listen();
  QString Title() const { return m_title; }
  bool ClientConnected() const;
  // Sends a record to the connected client; false when there is none.
  bool Send(const LobbyRecord& record);
  // Drops the client's connection (the lobby window "closes" for it).
  void DropClient();
  // Stops serving the link: no client finds the lobby any more and the
  // connected one is dropped (the lobby window is gone).
  void Close();

  // Every record from the client, system commands included; a system command
  // is answered after this returns unless AnswerSysCommands is false.
  std::function<void(const LobbyRecord& record)> Received;
  std::function<void()> ClientArrived;
  bool AnswerSysCommands = true;

 private:
  void Accept();
  void Read();

  QString m_title;
  QString m_folder;
  QLocalServer m_server;
  QPointer<QLocalSocket> m_client;
  QByteArray m_buffer;
};

}  // namespace platform
