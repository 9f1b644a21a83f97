#pragma once
// The notice dialog (caption "退出") that explains why the table ended and
// offers the way back to the lobby ("返回大厅") or a last look at the table
// ("查看牌局").
#include <QWidget>

#include "platform/controls.h"

namespace services {

class NoticeDialog : public QWidget {
  Q_OBJECT

 public:
  NoticeDialog();

  void imgOK_Click();
  void imgCancel_Click();

  platform::Image Background;
  platform::Label Label1;  // the notice text, set by whoever opens the dialog
  platform::Image imgOK;
  platform::Image imgCancel;
};

extern NoticeDialog* frmOtherExit;

// Shows the notice topmost and centred over the table window (modeless).
void ShowNoticeDialog();

}  // namespace services
