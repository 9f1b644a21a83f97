#pragma once
// The chat box Chat under the table: Enter sends its line as a chat frame,
// at most one per 800 ms (TimerChat), to everybody or, after a click on a
// head, privately to that player.
#include <QString>

namespace chat {

// Every character key in the chat box.
void Chat_KeyPress(int keyAscii);
// The rate limit's tick: the next Enter may send again.
void TimerChat_Timer();
// Takes the chat box's text, composes the public or private line and queues
// it; an empty box, or one holding only the private prefix (spaces around it
// aside), sends nothing. The action bar's send button uses it as it is (no
// rate limit). Returns whether a frame was queued.
bool SendChatEntry();
// A click on head seat [0-3]: arms a private line to that player.
void Tou_Click(int seat);
void Chat_GotFocus();
void Chat_LostFocus();

// text without the first occurrence of prefix (an empty prefix removes nothing).
QString WithoutPrefix(const QString& text, const QString& prefix);

}  // namespace chat
