#include "chat/chat_receive.h"
#include "dispatch/branches.h"
#include "shared/messages.h"

namespace dispatch {

using namespace shared;

// Kinds 272 and 260 carry item plug-in traffic (dropped while no plug-in is
// loaded); every other kind is chat for the chat display.
void OnChat(MessageFrame& frame) {
  const uint32_t kind = frame.U32BE(wire::chat::kKind);
  if (kind == kChatKindItemRelay1 || kind == kChatKindItemRelay2) return;
  chat::ShowChatMessage(frame);
}

// Item plug-in traffic: dropped while no plug-in is loaded.
void OnItemMessage(MessageFrame&) {}

}  // namespace dispatch
