#pragma once
// Chat arriving from the server.
#include <QString>
#include <optional>

#include "shared/message_frame.h"

namespace chat {

// Shows what a chat frame carries (a dialect announcement, a quick phrase
// with its bubble and voice, or text for the chat history).
void ShowChatMessage(const shared::MessageFrame& frame);

// The voice folder of a dialect code [0-9999]: four digits, "0010" for 0;
// nothing for a code out of range.
std::optional<QString> DialectFolder(uint32_t code);
// The voice file of a quick phrase said by seat [0-3]; empty when the
// speaker's voice number is not 1..4.
QString PhraseVoiceFile(int seat, int list, int phraseNo);

}  // namespace chat
