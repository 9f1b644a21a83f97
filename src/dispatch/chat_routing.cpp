#include "chat/chat_receive.h"
#include "dispatch/branches.h"
#include "items/abi/item_calls.h"
#include "shared/messages.h"
#include "shared/table_state.h"

namespace dispatch {

using namespace shared;

// Kinds 272 and 260 carry item plug-in traffic (dropped while no plug-in is
// loaded); every other kind is chat for the chat display.
void OnChat(MessageFrame& frame) {
  const uint32_t kind = frame.U32BE(wire::chat::kKind);
  if (kind == kChatKindItemRelay1 || kind == kChatKindItemRelay2) {
    if (g_nItemDllState > 0) items::Rec_MSG(frame);
    return;
  }
  chat::ShowChatMessage(frame);
}

// Item plug-in traffic: dropped while no plug-in is loaded. A prize message
// (46) tells the score-info step to ask the plug-in for the prizes.
void OnItemMessage(MessageFrame& frame) {
  if (g_nItemDllState <= 0) return;
  if (frame.MsgNo() == MsgItemPrize) g_bPrizeMsgReceived = true;
  items::Rec_MSG(frame);
}

}  // namespace dispatch
