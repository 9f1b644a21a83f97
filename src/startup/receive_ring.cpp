#include "startup/receive_ring.h"

#include "services/end_on_failure.h"
#include "services/net_rings.h"
#include "shared/message_frame.h"
#include "shared/table_state.h"
#include "startup/logging.h"
#include "startup/socks5.h"

namespace startup {

using namespace shared;

namespace {

void AppendToReceiveRing(const QByteArray& bytes) {
  const bool wholeFrameWaited =
      services::RingFill(g_nRecvRead, g_nRecvWrite) >= static_cast<int32_t>(kFrameSize);
  for (const char byte : bytes) {
    g_abyRecvRing[g_nRecvWrite] = static_cast<uint8_t>(byte);
    g_nRecvWrite = (g_nRecvWrite + 1) % kRingSize;
    if (g_nRecvWrite == g_nRecvRead) services::EndOnFailure("receive ring overflow");
  }
  g_vRecvPending = true;
  // An arrival lets the receive section wait for the rest of a frame, but
  // never holds back a frame already whole: a server sending every tick
  // would otherwise never be dispatched.
  if (!wholeFrameWaited) g_vRecvTicks = 0;
}

// Bytes after a successful CONNECT reply belong to the game stream; a reply
// that outgrows the proxy ring fails the handshake; bytes that no handshake
// awaits are dropped (a failed one must not fail again).
void AppendToProxyRing(const QByteArray& bytes) {
  qsizetype next = 0;
  while (next < bytes.size()) {
    if (g_bGameDataMode) return AppendToReceiveRing(bytes.mid(next));
    if (!ProxyReplyAwaited()) return;
    if ((g_vProxyRecvWrite + 1) % kProxyRingSize == g_nProxyRecvRead) return ProxyReplyTooLong();
    while (next < bytes.size() && (g_vProxyRecvWrite + 1) % kProxyRingSize != g_nProxyRecvRead) {
      g_abyProxyRecv[g_vProxyRecvWrite] = static_cast<uint8_t>(bytes[next++]);
      g_vProxyRecvWrite = (g_vProxyRecvWrite + 1) % kProxyRingSize;
    }
    HandleProxyReply();
  }
}

}  // namespace

void AppendReceivedBytes(const QByteArray& bytes) {
  qCInfo(lcStartup, "%lld bytes arrived", static_cast<long long>(bytes.size()));
  if (g_bGameDataMode) return AppendToReceiveRing(bytes);
  AppendToProxyRing(bytes);
}

}  // namespace startup
