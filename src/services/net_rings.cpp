/*
 * Moves fixed-size frames through the send ring. QueueMessage packs chat text when needed, copies
 * the frame in whole and flags the pump. TakeQueuedFrame copies the oldest whole frame out. Both
 * rings' index pairs live in shared state and ResetNetRings clears them together.
 */
#include "services/net_rings.h"

#include "services/logging.h"
#include "shared/gbk.h"
#include "shared/messages.h"
#include "shared/table_state.h"

namespace services {

using namespace shared;

namespace {

bool IsItemRelay(uint32_t kind) { return kind == kChatKindItemRelay1 || kind == kChatKindItemRelay2; }

// Packs g_sChatText into a chat frame. False: nothing to send.
bool PackChatText(MessageFrame& frame) {
  // A raw frame goes out even with no text, and its bytes after the text stay as the caller set
  // them.
  if (g_sChatText.isEmpty() && !g_bRawFrame) return false;
  if (g_sChatText.size() > kMaxChatCharacters) g_sChatText = g_sChatText.left(kMaxChatCharacters);
  const std::string gbk = Utf8ToGbk(g_sChatText.toStdString());
  size_t at = wire::chat::kText;
  for (const char byte : gbk) frame.At(at++) = static_cast<uint8_t>(byte);
  if (!g_bRawFrame)
    for (; at < kFrameSize; ++at) frame.bytes[at] = 0;
  g_sChatText.clear();
  return true;
}

}  // namespace

void ResetNetRings() {
  g_nRecvRead = g_nRecvWrite = 0;
  g_nSendRead = g_nSendWrite = 0;
}

// Adding kRingSize keeps the remainder non-negative once the write index has wrapped: with read 10
// and write 4, the fill is (4 - 10 + N) % N = N - 6.
int32_t RingFill(int32_t read, int32_t write) { return (write - read + kRingSize) % kRingSize; }

bool QueueMessage(MessageFrame& frame) {
  if (frame.MsgNo() == MsgChat && !IsItemRelay(frame.U32BE(wire::chat::kKind)) && !PackChatText(frame))
    return false;
  // The raw flag covers one frame only and is cleared even when the ring then refuses that frame.
  g_bRawFrame = false;
  // One frame must stay free: a full ring would read as empty.
  if (RingFill(g_nSendRead, g_nSendWrite) + static_cast<int32_t>(kFrameSize) >= kRingSize) {
    qCWarning(lcServices, "send ring full: %s refused", DescribeFrame(frame).c_str());
    return false;
  }
  for (size_t i = 0; i < kFrameSize; ++i) {
    g_abySendRing[g_nSendWrite] = frame.bytes[i];
    g_nSendWrite = (g_nSendWrite + 1) % kRingSize;
  }
  frame[kTokenOffset] = g_abyToken[0];
  frame[kTokenOffset + 1] = g_abyToken[1];
  g_vSendPending = true;
  g_vSendTicks = 0;
  return true;
}

bool TakeQueuedFrame(MessageFrame& frame) {
  if (RingFill(g_nSendRead, g_nSendWrite) < static_cast<int32_t>(kFrameSize)) return false;
  // The read index moves by whole frames, so a frame never wraps.
  std::copy_n(g_abySendRing.begin() + g_nSendRead, kFrameSize, frame.bytes.begin());
  g_nSendRead = (g_nSendRead + static_cast<int32_t>(kFrameSize)) % kRingSize;
  return true;
}

}  // namespace services
