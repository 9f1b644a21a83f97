/*
 * Builds a QMessageBox from a style number of the original platform and maps the clicked button
 * back. The style's low four bits pick the buttons and bits 0x70 pick the icon; captions are then
 * set to fixed texts whatever the locale, and MessageBoxAnswer turns Qt's StandardButton value
 * into the original answer codes.
 */
#include "platform/message_box.h"

#include <QPushButton>

#include "platform/host.h"

namespace platform {

namespace {

QMessageBox::Icon IconOf(int style) {
  // Example: vbYesNo | vbQuestion is 36; 36 & 0x70 is 32, Question, while 36 & 0x0F is 4, Yes and
  // No. A style without icon bits gives NoIcon.
  switch (style & 0x70) {
    case vbCritical:
      return QMessageBox::Critical;
    case vbQuestion:
      return QMessageBox::Question;
    case vbExclamation:
      return QMessageBox::Warning;
    case vbInformation:
      return QMessageBox::Information;
    default:
      return QMessageBox::NoIcon;
  }
}

void AddButtons(QMessageBox& box, int style) {
  // Any button value other than 1 or 4, vbOKOnly included, falls back to a lone OK button.
  switch (style & 0x0F) {
    case vbOKCancel:
      box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
      break;
    case vbYesNo:
      box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
      break;
    default:
      box.setStandardButtons(QMessageBox::Ok);
      break;
  }
  // The captions of the system the table was made for, whatever the locale.
  const std::pair<QMessageBox::StandardButton, const char*> captions[] = {{QMessageBox::Ok, "确定"},
                                                                          {QMessageBox::Cancel, "取消"},
                                                                          {QMessageBox::Yes, "是"},
                                                                          {QMessageBox::No, "否"}};
  // box.button returns null for a button the box lacks, so only the captions of the buttons set
  // above change.
  for (const auto& [which, caption] : captions)
    if (QAbstractButton* button = box.button(which)) button->setText(QString::fromUtf8(caption));
}

}  // namespace

std::unique_ptr<QMessageBox> MakeMessageBox(const QString& prompt, int style, const QString& title,
                                            QWidget* owner) {
  auto box = std::make_unique<QMessageBox>(owner);
  box->setWindowTitle(title);
  box->setText(prompt);
  box->setIcon(IconOf(style));
  AddButtons(*box, style);
  return box;
}

int MessageBoxAnswer(int button) {
  switch (button) {
    case QMessageBox::Cancel:
      return vbCancel;
    case QMessageBox::Yes:
      return vbYes;
    case QMessageBox::No:
      return vbNo;
    // Ok and any other value answer vbOK.
    default:
      return vbOK;
  }
}

}  // namespace platform
