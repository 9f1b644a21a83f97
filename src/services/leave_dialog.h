#pragma once
// What the dialogs of the leaving roads share: a borderless translucent
// window titled "退出", owned by the table window, so that it opens in front
// of the table (also when the table fills the screen) and takes the focus.
#include <QWidget>

namespace services {

// Makes dialog, created with the table window as its parent, such a window.
void MakeLeaveDialog(QWidget* dialog, int width, int height);
// Centres dialog on the table window: the table's place and size [twips]
// give the dialog's place [twips], taken to whole pixels only here.
void CentreOverTable(QWidget* dialog);
// Centres, shows, brings to the front and activates the dialog.
void ShowOverTable(QWidget* dialog);

}  // namespace services
