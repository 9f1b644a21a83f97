#pragma once
// The two byte rings every frame passes through. Outgoing frames are queued
// into the send ring and leave one per pump tick; received bytes are appended
// to the receive ring (by the socket's arrival event) and dispatched one frame
// per tick.
#include <cstdint>

#include "shared/message_frame.h"

namespace services {

constexpr int kMaxChatCharacters = 100;

// Empties both rings.
void ResetNetRings();

// Bytes waiting in a ring with these indexes.
int32_t RingFill(int32_t read, int32_t write);

// Queues a frame for the pump. For a chat frame (message 19, not an item
// relay) it first packs g_sChatText from byte 16 (at most 100 characters,
// GBK) and zeroes the rest unless g_bRawFrame is set; with no text and no raw
// flag nothing is queued. After the copy the caller's frame gets the last
// received token in bytes 260..261. Returns false when nothing was queued
// (no chat text, or the send ring is full: a full ring refuses the frame and
// never overwrites frames not yet sent).
bool QueueMessage(shared::MessageFrame& frame);

// Takes the next whole frame out of the send ring; false when fewer than 272
// bytes wait.
bool TakeQueuedFrame(shared::MessageFrame& frame);

}  // namespace services
