#pragma once
// The message box of the original platform on Qt: its buttons speak the
// table's language, and it opens in front of its owner window.
#include <QMessageBox>
#include <memory>

namespace platform {

// A box with style's icon and buttons (vbOKOnly, vbOKCancel, vbYesNo with
// vbCritical ... vbInformation), owned by owner when there is one.
std::unique_ptr<QMessageBox> MakeMessageBox(const QString& prompt, int style, const QString& title,
                                            QWidget* owner);
// The answer (vbOK, vbCancel, vbYes, vbNo) for what QMessageBox::exec returned.
int MessageBoxAnswer(int button);

}  // namespace platform
