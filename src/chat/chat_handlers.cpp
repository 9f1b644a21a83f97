/*
 * Wires the table window's chat controls to the handlers and fills the table window's neighbour
 * hooks with the chat windows' hide and fade functions. Must run after MainForm exists, because it
 * writes into its controls.
 */
#include "chat/chat_handlers.h"

#include "chat/chat_entry.h"
#include "chat/phrase_window.h"
#include "chat/player_card.h"
#include "chat/speak_box.h"
#include "chat/talk_window.h"
#include "table_window/main_form.h"
#include "table_window/timer_intervals.h"

namespace chat {

using table_window::MainForm;

void InstallChatHandlers() {
  auto& f = *MainForm;
  f.Lbchat.Click = ToggleTalk;
  f.Sysmsg.Click = [](int) { ToggleTalk(); };
  f.imgword1.Click = [] { imgword_Click(1); };
  f.imgword2.Click = [] { imgword_Click(2); };
  f.Tou.Click = [](int seat) { Tou_Click(seat); };
  // One hover handler serves the head, name, gold and level controls, and it keeps only the seat
  // index.
  const auto hover = [](int seat, int, int, double, double) { Tou_MouseMove(seat); };
  f.Tou.MouseMove = hover;
  f.Nid.MouseMove = hover;
  f.Cash.MouseMove = hover;
  f.Level.MouseMove = hover;
  // The key travels by value, so the handler cannot change or swallow the key.
  f.Chat.KeyPress = [](int& keyAscii) { Chat_KeyPress(keyAscii); };
  f.Chat.GotFocus = Chat_GotFocus;
  f.Chat.LostFocus = Chat_LostFocus;
  f.TimerChat.SetInterval(table_window::kTimerChatIntervalMs);
  f.TimerChat.OnTimer = TimerChat_Timer;
  f.neighbours.HideTalk = HideTalk;
  f.neighbours.HideHuifu = HideHuifu;
  f.neighbours.HideInformation = HideInformation;
  // Only a speech bubble is stopped: its fade timer halts and it goes fully transparent, and any
  // other widget is left alone.
  f.neighbours.StopSpeakBoxFade = [](QWidget& box) {
    if (auto* bubble = qobject_cast<SpeakBoxWindow*>(&box)) {
      bubble->tmrFadeIn.SetEnabled(false);
      SetAlpha(*bubble, 0);
    }
  };
}

}  // namespace chat
