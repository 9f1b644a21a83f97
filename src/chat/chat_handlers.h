#pragma once
// Connects the table window's chat controls to their handlers and fills the
// table window's hooks towards the chat windows. The start-up calls it once
// the table window exists.

namespace chat {

void InstallChatHandlers();

}  // namespace chat
