/*
 * Plays both ends of the game connection in memory. The client's calls change state and record
 * each write, and the test's calls change state and then raise the matching event through
 * RunGuarded. Delivered bytes pile up in incoming until GetData takes them all.
 */
#include "support/fake_winsock.h"

#include "platform/guard.h"
#include "shared/run_time_error.h"

namespace testsupport {

void FakeWinsock::Connect(const QString& h, int p) {
  // Only a closed socket may connect, so a second Connect without Close raises InvalidCall; the
  // state stays connecting until the test calls CompleteConnect.
  if (state != sckClosed)
    shared::Raise(shared::ErrorNumber::InvalidCall, "Connect: the socket is not closed");
  host = h;
  port = p;
  state = sckConnecting;
  ++connectCount;
}

void FakeWinsock::SendData(const QByteArray& data) {
  if (state != sckConnected) shared::Raise(shared::ErrorNumber::InvalidCall, "SendData: not connected");
  writes.push_back(data);
}

QByteArray FakeWinsock::GetData() {
  QByteArray out;
  out.swap(incoming);
  return out;
}

void FakeWinsock::Close() {
  state = sckClosed;
  ++closeCount;
}

void FakeWinsock::CompleteConnect() {
  state = sckConnected;
  platform::RunGuarded("Winsock.Connect", [this] {
    if (Connected) Connected();
  });
}

void FakeWinsock::Deliver(const QByteArray& bytes) {
  incoming.append(bytes);
  // The event reports every byte waiting, not just this delivery's: two deliveries of 10 bytes
  // before a GetData report 10 and then 20.
  const int total = static_cast<int>(incoming.size());
  platform::RunGuarded("Winsock.DataArrival", [this, total] {
    if (DataArrival) DataArrival(total);
  });
}

void FakeWinsock::Deliver(const shared::MessageFrame& frame) {
  Deliver(QByteArray(reinterpret_cast<const char*>(frame.data()), shared::kFrameSize));
}

void FakeWinsock::PeerClose() {
  state = sckClosing;
  platform::RunGuarded("Winsock.Close", [this] {
    if (Closed) Closed();
  });
}

std::vector<shared::MessageFrame> FakeWinsock::SentFrames() const {
  std::vector<shared::MessageFrame> frames;
  shared::FrameAssembler assembler;
  // All writes go through one assembler, so a frame split over two SendData calls still comes out
  // as one frame.
  for (const QByteArray& w : writes)
    assembler.Feed(reinterpret_cast<const uint8_t*>(w.constData()), static_cast<size_t>(w.size()),
                   [&](const shared::MessageFrame& f) { frames.push_back(f); });
  return frames;
}

}  // namespace testsupport
