#pragma once
// The exit dialog (caption "退出"): the exit button, the frame's close button
// and Escape open it; OK leaves the table back to the lobby.
#include <QWidget>

#include "platform/controls.h"

namespace services {

class ExitDialog : public QWidget {
  Q_OBJECT

 public:
  ExitDialog();

  // Chooses the background and loads the button pictures.
  void Form_Load();
  void pbCloseMe_Click();
  void pbCancel_Click();

  platform::PictureBox Pic1;  // hidden: "您确定要退出游戏吗？"
  platform::PictureBox Pic2;  // hidden: the warning about running away during a hand
  platform::Image Background;
  platform::Image pbCloseMe;
  platform::Image pbCancel;
};

extern ExitDialog* frmExit;

// Loads the dialog afresh and shows it centred over the table window.
void ShowExitDialog();

}  // namespace services
