#pragma once
// The table window's keys: F1 the boss key (hides the game's windows and
// minimises the table and the lobby without leaving), F1 to F6 for the item
// plug-in, Esc the exit dialog, Alt with C the chat history. One handler
// for each place keys arrive: the table surface, the chat box, the window.
#include <cstdint>

#include "chat/talk_window.h"

namespace turn {

constexpr int16_t kKeyF1 = 112;
constexpr int16_t kKeyF6 = 117;
constexpr int16_t kKeyEscape = 27;
using chat::kKeyAlt;
using chat::kKeyC;

// The table surface Pic1 has the focus (also the pump's boss key and the
// plug-in's key commands).
void Pic1_KeyDown(int16_t& keyCode, int16_t shift);
// The chat box Chat has the focus.
void Chat_KeyDown(int16_t& keyCode, int16_t shift);
// The window itself, before the focused control while key preview is on
// (also the action bar's boss button).
void Form_KeyDown(int16_t& keyCode, int16_t shift);

}  // namespace turn
