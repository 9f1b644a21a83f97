#pragma once
// The chat history window: Text1 is the log that chat, system texts and item
// notices are added to, whether the window is shown or not.
#include <QWidget>

#include "platform/controls.h"

namespace chat {

class TalkWindow : public QWidget {
  Q_OBJECT

 public:
  TalkWindow();
  platform::ListBox Text1;
};

// The window of this run (created by the start-up, hidden).
extern TalkWindow* Talk;
void CreateTalkWindow();

}  // namespace chat
