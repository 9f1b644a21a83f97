#pragma once
// Sending the line typed in the chat box: to everybody with the own name in
// front, or, with a private-chat prefix in the line, to its addressee.
// The Enter key of the chat box (with its rate limit) and the action bar's
// send button share it.

namespace chat {

// Takes the chat box's text (the box is emptied) and queues it as a chat
// frame. Nothing is sent for an empty line or one that holds only the
// prefix (spaces around it aside). The prefix is removed where it stands in
// the line; it is cleared once a line goes out. Returns whether a frame was
// queued.
bool SendChatEntry();

}  // namespace chat
