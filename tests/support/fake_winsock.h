#pragma once
// In-memory double of the game connection: the test sets its state, delivers
// bytes or a close, and reads what the client wrote, in order.
#include <vector>

#include "platform/winsock.h"
#include "shared/message_frame.h"

namespace testsupport {

class FakeWinsock : public platform::Winsock {
 public:
  void Connect(const QString& host, int port) override;
  void SendData(const QByteArray& data) override;
  QByteArray GetData() override;
  int BytesReceived() const override { return static_cast<int>(incoming.size()); }
  void Close() override;
  int State() const override { return state; }
  QString RemoteHost() const override { return host; }
  int RemotePort() const override { return port; }

  // Test side.
  void CompleteConnect();                 // state connected, Connected event
  void Deliver(const QByteArray& bytes);  // bytes arrive, DataArrival event
  void Deliver(const shared::MessageFrame& frame);
  void PeerClose();                                      // state closing, Close event
  std::vector<shared::MessageFrame> SentFrames() const;  // what was written, cut into frames

  int state = sckClosed;
  QString host;
  int port = 0;
  int connectCount = 0;
  int closeCount = 0;
  std::vector<QByteArray> writes;  // one entry per SendData
  QByteArray incoming;
};

}  // namespace testsupport
