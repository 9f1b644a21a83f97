/*
 * Builds the notice dialog shown when the table ends and handles its two choices. The constructor
 * lays out the background, the wrapping text label and two picture buttons. ShowNoticeDialog
 * raises the dialog topmost and centred. OK clears the table, hides the dialog and returns to the
 * lobby through leaveHooks; Cancel keeps the table in view unless a hand is running.
 */
#include "services/notice_dialog.h"

#include "platform/topmost.h"
#include "services/leave_dialog.h"
#include "services/leave_hooks.h"
#include "shared/table_state.h"
#include "table_window/gif_loader.h"
#include "table_window/main_form.h"

namespace services {

using namespace shared;

NoticeDialog* frmOtherExit = nullptr;

NoticeDialog::NoticeDialog()
    : QWidget(table_window::MainForm), Background(this), Label1(this), imgOK(this), imgCancel(this) {
  MakeLeaveDialog(this, 295, 163);
  Background.SetPicture(table_window::DesignPictureObject(QStringLiteral("frmOtherExit")));
  Label1.SetBackStyle(0);
  Label1.SetWordWrap(true);
  Label1.SetFontName(QStringLiteral("宋体"));
  Label1.SetFontSize(14.25);
  Label1.SetForeColor(0xC0FFFF);  // light yellow
  Label1.Move(20, 40, 255, 70);
  imgOK.SetPicture(table_window::DesignPictureObject(QStringLiteral("frmOtherExit.imgOK")));
  imgCancel.SetPicture(table_window::DesignPictureObject(QStringLiteral("frmOtherExit.imgCancel")));
  imgOK.Move(45, 120);
  imgCancel.Move(170, 120);
  imgOK.setCursor(Qt::PointingHandCursor);
  imgCancel.setCursor(Qt::PointingHandCursor);
  imgOK.Click = [this] { imgOK_Click(); };
  imgCancel.Click = [this] { imgCancel_Click(); };
}

void NoticeDialog::imgOK_Click() {
  if (leaveHooks.ClearLeftTable) leaveHooks.ClearLeftTable();
  hide();
  if (leaveHooks.ReturnToLobby) leaveHooks.ReturnToLobby();
}

void NoticeDialog::imgCancel_Click() {
  // While a hand is in progress Cancel does nothing, and the dialog stays open.
  if (g_bHandInProgress) return;
  g_bTableClosed = true;  // the ready button resets such a table first
  // Puts the table window back in its normal window state before the dialog hides.
  table_window::MainForm->SetWindowState(table_window::vbNormal);
  hide();
}

void ShowNoticeDialog() {
  platform::SetTopMost(*frmOtherExit, true);
  ShowOverTable(frmOtherExit);
}

}  // namespace services
