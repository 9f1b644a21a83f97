#include "services/leave_dialog.h"

#include "table_window/main_form.h"

namespace services {

void MakeLeaveDialog(QWidget* dialog, int width, int height) {
  // A dialog window owned by the table: the window system keeps it in front
  // of its owner.
  dialog->setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
  dialog->setWindowTitle(QStringLiteral("退出"));
  dialog->setFixedSize(width, height);
  dialog->setWindowOpacity(table_window::kLayeredOpacity);
}

void CentreOverTable(QWidget* dialog) {
  const QRect table = table_window::MainForm->frameGeometry();
  dialog->move(table.center() - QPoint(dialog->width() / 2, dialog->height() / 2));
}

void ShowOverTable(QWidget* dialog) {
  CentreOverTable(dialog);
  dialog->show();
  dialog->raise();
  dialog->activateWindow();
}

}  // namespace services
