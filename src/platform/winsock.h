#pragma once
// The TCP control of the game connection, with the original's state numbers
// and events. QtWinsock serves the program; tests use an in-memory double.
#include <QByteArray>
#include <QString>
#include <functional>

namespace platform {

class Winsock {
 public:
  enum State : int {
    sckClosed = 0,
    sckOpen = 1,
    sckListening = 2,
    sckConnectionPending = 3,
    sckResolvingHost = 4,
    sckHostResolved = 5,
    sckConnecting = 6,
    sckConnected = 7,
    sckClosing = 8,
    sckError = 9,
  };

  virtual ~Winsock() = default;

  // Starts connecting; raises a run-time error unless the socket is closed.
  virtual void Connect(const QString& host, int port) = 0;
  // Writes bytes; raises a run-time error unless connected.
  virtual void SendData(const QByteArray& data) = 0;
  // Takes every byte that has arrived.
  virtual QByteArray GetData() = 0;
  virtual int BytesReceived() const = 0;
  virtual void Close() = 0;
  virtual int State() const = 0;
  virtual QString RemoteHost() const = 0;
  virtual int RemotePort() const = 0;

  std::function<void()> Connected;                  // the connection is up
  std::function<void(int bytesTotal)> DataArrival;  // bytes are waiting
  std::function<void()> Closed;                     // the peer closed the connection
  std::function<void(int number, const QString& description)> Error;
};

}  // namespace platform
