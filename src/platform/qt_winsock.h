/*
 * Declares the Winsock on a QTcpSocket. m_peerClosed and m_failed are the flags that State reports
 * over the socket's own state, and host and port are kept from the last Connect.
 */
#pragma once
#include <QTcpSocket>

#include "platform/winsock.h"

namespace platform {

class QtWinsock : public Winsock {
 public:
  QtWinsock();
  ~QtWinsock() override;

  void Connect(const QString& host, int port) override;
  void SendData(const QByteArray& data) override;
  QByteArray GetData() override;
  int BytesReceived() const override;
  void Close() override;
  int State() const override;
  QString RemoteHost() const override { return m_host; }
  int RemotePort() const override { return m_port; }

 private:
  QTcpSocket m_socket;
  QString m_host;
  int m_port = 0;
  bool m_peerClosed = false;
  bool m_failed = false;
};

}  // namespace platform
