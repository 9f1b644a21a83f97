#include "chat/chat_receive.h"

namespace chat {

void ShowChatMessage(const shared::MessageFrame&) {}

}  // namespace chat
