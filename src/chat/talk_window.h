#pragma once
// The chat history window (caption "聊天"): Text1 is the log that chat,
// system texts and item notices are added to, whether the window is shown or
// not. Created hidden by the start-up; laid out for the display scale the
// first time it is used.
#include <cstdint>

#include "chat/popup_window.h"
#include "platform/controls.h"

namespace chat {

class TalkWindow : public PopupWindow {
  Q_OBJECT

 public:
  TalkWindow();

  // Layout for the display scale, translucency and the first placement;
  // runs once, on first use.
  void Form_Load();
  void EnsureLoaded() {
    if (!m_loaded) Form_Load();
  }
  void Label1_Click() { Hide(); }
  // Alt (18) then C (67), in either order, closes the window.
  void Text1_KeyDown(int keyCode);

  platform::Image Background;  // the window's picture: a frame with a transparent middle
  platform::ListBox Text1;
  platform::PictureBox Pic1;  // hidden: the reduced frame
  platform::Label Label1;     // the strip along the top that closes the window

 private:
  bool m_loaded = false;
};

// The window of this run (created by the start-up, hidden).
extern TalkWindow* Talk;
void CreateTalkWindow();

// The key pair that opens the history on the table and closes it from its
// list [virtual key codes].
constexpr int16_t kKeyAlt = 18;
constexpr int16_t kKeyC = 67;
// One key towards the pair: Alt and C set their flags in g_anAltCKeys, in
// either order, any other key clears both. True once both are set, and then
// both are cleared.
bool AltCPairComplete(int keyCode);

// Entry points of the table's chat-log buttons (Sysmsg, Lbchat, the action
// bar): closes the quick-phrase window, then hides a shown history window or
// opens a hidden one topmost at the popup place.
void ToggleTalk();
// Opens the history window topmost at the popup place (Alt and C on the table).
void ShowTalk();
void HideTalk();

// The history's width at the full scale [display columns]: chat lines wrap
// there, and the plug-in's texts at either scale.
constexpr int16_t kHistoryWrapColumns = 44;

// Adds text to the chat history wrapped at columns [display columns] and
// scrolls the history to its end.
void AddChatHistoryText(const QString& text, int16_t columns);
// A chat line: wrapped at kHistoryWrapColumns, at 31 at the reduced scale,
// where the list is narrower.
void AddChatHistoryLine(const QString& line);
// Adds a line unwrapped and scrolls to the end.
void AddChatHistoryItem(const QString& line);

}  // namespace chat
