#pragma once
// The illegal-play notice ChuPai: a small borderless window over the table
// saying the raised cards may not be played. It asks nothing and sends
// nothing; its close cross hides it.
#include <QPointer>
#include <QWidget>

#include "platform/controls.h"

namespace turn {

class IllegalPlayNoticeWindow : public QWidget {
  Q_OBJECT

 public:
  IllegalPlayNoticeWindow();

  platform::Image Background;
  platform::Label Label1;  // transparent, over the close cross
};

// Created at its first use, placed once, centred over the table window;
// destroyed with the table window.
extern QPointer<IllegalPlayNoticeWindow> ChuPai;

// Shows the notice in front of the table, with the focus (once only: a shown
// notice stays where it is).
void ShowChuPai();
void HideChuPai();
bool ChuPaiVisible();

}  // namespace turn
