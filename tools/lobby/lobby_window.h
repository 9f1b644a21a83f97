#pragma once
// The lobby stand-in's window: titled as the lobby, it serves the lobby link,
// starts the table client with a command line built from its own options,
// shows every message the client sends and sends each lobby message on a
// button. Restore and minimise act on this window and are answered.
#include <QListWidget>
#include <QProcess>
#include <QTextStream>
#include <QWidget>

#include "platform/lobby_server.h"

class LobbyWindow : public QWidget {
  Q_OBJECT

 public:
  LobbyWindow(const QString& title, const QString& clientPath, const QString& commandLine, QTextStream& log);
  bool Listen();
  void StartClient();

 private:
  void Note(const QString& line);
  void OnRecord(const platform::LobbyRecord& record);
  void SendToClient(uint32_t message);

  platform::LobbyServer m_server;
  QString m_clientPath;
  QString m_commandLine;
  QTextStream& m_log;
  QListWidget* m_list;
  QProcess m_client;
};

// The name of a message the client sends to the lobby.
QString ClientMessageName(uint32_t message, int32_t wParam);
