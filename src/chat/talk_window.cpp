#include "chat/talk_window.h"

namespace chat {

TalkWindow* Talk = nullptr;

TalkWindow::TalkWindow() : Text1(this) {
  setWindowFlags(Qt::FramelessWindowHint | Qt::Tool);
  setWindowTitle(QStringLiteral("聊天"));
  resize(323, 172);
  Text1.Move(8, 17, 307, 148);
}

void CreateTalkWindow() {
  if (!Talk) Talk = new TalkWindow;
}

}  // namespace chat
