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
  using table_window::kTwipsPerPixel, table_window::WholePixels;
  const auto& table = *table_window::MainForm;
  const double left = table.Left() + (table.Width() - dialog->width() * kTwipsPerPixel) / 2;
  const double top = table.Top() + (table.Height() - dialog->height() * kTwipsPerPixel) / 2;
  dialog->move(WholePixels(left), WholePixels(top));
}

void ShowOverTable(QWidget* dialog) {
  CentreOverTable(dialog);
  dialog->show();
  dialog->raise();
  dialog->activateWindow();
}

}  // namespace services
