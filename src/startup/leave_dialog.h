#pragma once
// What the two dialogs of the leaving roads share: a borderless translucent
// window titled "退出", centred over the table window.
#include <QWidget>

namespace startup {

void MakeLeaveDialog(QWidget* dialog, int width, int height);
void CentreOverTable(QWidget* dialog);

}  // namespace startup
