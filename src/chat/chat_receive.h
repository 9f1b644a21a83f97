#pragma once
// Chat arriving from the server.
#include "shared/message_frame.h"

namespace chat {

// Shows what a chat frame carries (a dialect announcement, a quick phrase
// with its bubble and voice, or text for the chat history).
void ShowChatMessage(const shared::MessageFrame& frame);

}  // namespace chat
