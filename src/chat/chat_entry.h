#pragma once
// The chat box Chat under the table: Enter sends its line as a chat frame,
// at most one per 800 ms (TimerChat), to everybody or, after a click on a
// head, privately to that player.
#include <QString>

#include "shared/messages.h"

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

// Whether a line typed as boxText goes to the private-chat target: the armed
// prefix stands in it (exact comparison).
bool AddressesChatTarget(const QString& boxText);
// Queues the player's own line of words in a chat frame with the own seat
// bit (and, for a quick phrase, the list and phrase number of phrase). To the
// target: its seat bit in byte 11 and the bare words, which the receivers
// frame with both names; with a target of 0 the line goes to everybody as
// own name + the prefix without its first character + words. Else public:
// own name + "说道： " + words. The prefix is used up, the target stays.
// Returns whether the frame was queued.
bool SendOwnChatLine(const QString& words, bool toTarget, shared::ChatFields phrase = {});

}  // namespace chat
