#pragma once
// The quick-phrase window huifu: two lists of canned phrases from "chat.ini"
// in the program folder, one shown at a time. A double-click sends the
// phrase as a chat frame with its list and phrase number; receivers look the
// phrase up in their own lists, so the lists are also the catalogue of
// received quick phrases.
#include "chat/popup_window.h"
#include "platform/controls.h"

namespace chat {

// A phrase number travels in one byte: keys 1..255 at most are read.
constexpr int kMaxPhrases = 255;

class HuifuWindow : public PopupWindow {
  Q_OBJECT

 public:
  HuifuWindow();

  // Layout for the display scale, translucency, and both lists from the
  // file; runs once, when the window is first referred to.
  void Form_Load();
  void Label1_Click() { Hide(); }
  void List_Click(int list);
  // Sends the selected phrase of list [1 or 2] and hides the window.
  void List_DblClick(int list);

  platform::ListBox& ListOf(int list) { return list == 2 ? List2 : List1; }

  platform::Image Background;
  platform::ListBox List1;
  platform::ListBox List2;
  platform::PictureBox Pic1;  // hidden: the reduced frame
  platform::Label Label1;     // the strip along the top that closes the window
};

// The window of this run; null until first referred to.
extern HuifuWindow* huifu;
// huifu, created and loaded on first reference.
HuifuWindow& Huifu();

// The table's quick-phrase buttons imgword1 (list 1) and imgword2 (list 2):
// open the window on that list, switch lists, or close it.
void imgword_Click(int list);
void HideHuifu();

// Fills a list from section "Phrase<list>" of a chat.ini file.
void ReadPhraseList(const QString& iniPath, int list, platform::ListBox& target);

}  // namespace chat
