/*
 * Wires the table window's control events to the turn handlers, and must run once MainForm exists,
 * because it dereferences it. Key events pass through ForwardKey, which narrows the int code to 16
 * bits for the handler and writes back whatever code the handler leaves.
 */
#include "turn/turn_handlers.h"

#include "table_window/main_form.h"
#include "turn/action_bar.h"
#include "turn/bid_buttons.h"
#include "turn/card_selection.h"
#include "turn/keyboard.h"
#include "turn/play_controls.h"
#include "turn/turn_hooks.h"

namespace turn {

TurnHooks turnHooks;

namespace {

// The window's key events carry int codes; the handlers take the 16-bit
// codes of the original and may change them.
void ForwardKey(void (*handler)(int16_t&, int16_t), int& keyCode, int shift) {
  // A code outside 16 bits is truncated on the way in. Example: 70000 comes back as 4464 even when
  // the handler leaves it alone.
  int16_t code = static_cast<int16_t>(keyCode);
  handler(code, static_cast<int16_t>(shift));
  keyCode = code;
}

}  // namespace

void InstallTurnHandlers() {
  auto& f = *table_window::MainForm;
  f.Operation.Click = [](int i) { Operation_Click(static_cast<int16_t>(i)); };
  f.btnJiaofen.Click = [](int i) { btnJiaofen_Click(static_cast<int16_t>(i)); };
  f.AnNiu.Click = [](int i) { AnNiu_Click(static_cast<int16_t>(i)); };
  f.cardImage0.MouseDown = cardImage0_MouseDown;
  f.cardImage0.MouseMove = cardImage0_MouseMove;
  f.Pic1.MouseDown = Pic1_MouseDown;
  f.bombPlayer.MouseDown = bombPlayer_MouseDown;
  f.Pic1.KeyDown = [](int& k, int s) { ForwardKey(Pic1_KeyDown, k, s); };
  f.Chat.KeyDown = [](int& k, int s) { ForwardKey(Chat_KeyDown, k, s); };
  f.KeyDown = [](int& k, int s) { ForwardKey(Form_KeyDown, k, s); };
}

}  // namespace turn
