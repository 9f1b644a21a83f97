#pragma once
// The lobby stand-in's window: titled as the lobby, it serves the lobby link,
// starts the table client with a command line built from its own options,
// shows every message the client sends and sends each lobby message on a
// button. Restore and minimise act on this window and are answered.
// Closing it ends the lobby as a lobby goes away: the link closes, and the
// program ends once the client has ended on its own (see closeEvent).
#include <QListWidget>
#include <QProcess>
#include <QTextStream>
#include <QTimer>
#include <QWidget>

#include "platform/lobby_server.h"

class LobbyWindow : public QWidget {
  Q_OBJECT

 public:
  LobbyWindow(const QString& title, const QString& clientPath, const QString& commandLine, QTextStream& log);
  bool Listen();
  void StartClient();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void Note(const QString& line);
  void OnRecord(const platform::LobbyRecord& record);
  void SendToClient(uint32_t message);
  void OnClientEnded(int exitCode, QProcess::ExitStatus status);
  void EndClient();

  platform::LobbyServer m_server;
  QString m_clientPath;
  QString m_commandLine;
  QTextStream& m_log;
  QListWidget* m_list;
  QProcess m_client;
  QTimer m_clientEndLimit;  // how long a closed lobby waits for the client
  bool m_closed = false;
};

// The name of a message the client sends to the lobby.
QString ClientMessageName(uint32_t message, int32_t wParam);
