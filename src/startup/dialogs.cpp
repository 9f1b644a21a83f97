/*
 * Builds the two leaving dialogs shown over the table: ExitDialog asks before the player leaves,
 * and NoticeDialog tells the player that the table was closed. Both are frameless, translucent
 * tool windows centred on the table window's frame, and both leave through LeaveTableState and
 * ReturnToLobby. ShowExitDialog and ShowNoticeDialog dereference frmExit and frmOtherExit, which
 * CreateWindows creates.
 */
#include <QImage>

#include "platform/host.h"
#include "platform/lobby_link.h"
#include "platform/winsock.h"
#include "shared/table_state.h"
#include "startup/exit_dialog.h"
#include "startup/leave_table.h"
#include "startup/lobby_messages.h"
#include "startup/notice_dialog.h"
#include "table_view/table_reset.h"
#include "table_window/gif_loader.h"
#include "table_window/main_form.h"
#include "table_window/picture_tables.h"
#include "table_window/shared_utilities.h"

namespace startup {

using namespace shared;
using table_window::MainForm;

ExitDialog* frmExit = nullptr;
NoticeDialog* frmOtherExit = nullptr;

namespace {

// Dialogs are drawn translucent: alpha 200 of 255.
constexpr double kDialogOpacity = 200.0 / 255.0;

QImage Design(const char* name) { return table_window::DesignPicture(QString::fromLatin1(name)); }

void MakeDialog(QWidget* dialog, int width, int height) {
  dialog->setWindowFlags(Qt::FramelessWindowHint | Qt::Tool);
  dialog->setWindowTitle(QStringLiteral("退出"));
  dialog->setFixedSize(width, height);
  dialog->setWindowOpacity(kDialogOpacity);
}

// Puts the dialog's centre on the centre of the table's frame. A 295×164 dialog over
// QRect(100,100,800,600), whose centre is (499,399), moves to (352,317).
void CentreOverTable(QWidget* dialog) {
  const QRect table = MainForm->frameGeometry();
  dialog->move(table.center() - QPoint(dialog->width() / 2, dialog->height() / 2));
}

// Back to the lobby once the table is left; with the lobby gone the program
// ends at once.
void ReturnToLobby() {
  // With no lobby window the program is ended through the host. Otherwise the table is minimised
  // and the lobby window restored.
  if (!LobbyWindowExists()) platform::CurrentHost().EndProgram();
  MainForm->SetWindowState(table_window::vbMinimized);
  table_window::RestoreLobbyWindow();
}

void LeaveTableState() {
  g_bTableReset = false;
  TearDownTable();
  table_view::ResetSeatHands();
  table_view::ResetTableForNewHand();
}

}  // namespace

// Pic1 and Pic2 stay hidden; they only hold the two backgrounds that Form_Load chooses between.
ExitDialog::ExitDialog() : Pic1(this), Pic2(this), Background(this), pbCloseMe(this), pbCancel(this) {
  MakeDialog(this, 295, 164);
  Pic1.SetPicture(Design("frmExit.Pic1"));
  Pic2.SetPicture(Design("frmExit.Pic2"));
  Pic1.SetVisible(false);
  Pic2.SetVisible(false);
  Background.Move(0, 0, 295, 164);
  pbCloseMe.SetStretch(true);
  pbCancel.SetStretch(true);
  pbCloseMe.Move(60, 120, 65, 30);
  pbCancel.Move(170, 120, 65, 30);
  pbCloseMe.setCursor(Qt::PointingHandCursor);
  pbCancel.setCursor(Qt::PointingHandCursor);
  pbCloseMe.Click = [this] { pbCloseMe_Click(); };
  pbCancel.Click = [this] { pbCancel_Click(); };
}

void ExitDialog::Form_Load() {
  const QString gif = QStringLiteral("GIF");
  table_window::LoadGifResourceInto(table_window::GifNumberAt(g_asDialogButtonGif, 0), gif, pbCloseMe);
  table_window::LoadGifResourceInto(table_window::GifNumberAt(g_asDialogButtonGif, 2), gif, pbCancel);
  // The plain question shows when no hand is running or when the player only watches. A seated
  // player in the middle of a hand gets Pic2.
  const bool plainQuestion = !g_bHandInProgress || g_bSpectator;
  Background.SetPicture((plainQuestion ? Pic1 : Pic2).Picture());
}

void ExitDialog::pbCancel_Click() { hide(); }

void ExitDialog::pbCloseMe_Click() {
  // The session reset and the leave frame happen only on a live connection. The teardown, the
  // leaving flag and the return to the lobby follow in every case.
  if (MainForm->Winsock1->State() == platform::Winsock::sckConnected) {
    g_vSessionUp = false;
    g_vWatchTicks = 0;
    SendLeaveTable();
  }
  LeaveTableState();
  g_bLeaving = true;  // a deal that still arrives starts no hand
  ReturnToLobby();
  hide();
}

// Form_Load runs on every showing, so the background follows the hand state at that moment.
void ShowExitDialog() {
  frmExit->Form_Load();
  CentreOverTable(frmExit);
  frmExit->show();
  frmExit->raise();
}

NoticeDialog::NoticeDialog() : Background(this), Label1(this), imgOK(this), imgCancel(this) {
  MakeDialog(this, 295, 163);
  Background.SetPicture(Design("frmOtherExit"));
  Label1.SetBackStyle(0);
  Label1.SetWordWrap(true);
  Label1.SetFontName(QStringLiteral("宋体"));
  Label1.SetFontSize(14.25);
  Label1.SetForeColor(0xC0FFFF);  // light yellow
  Label1.Move(20, 40, 255, 70);
  imgOK.SetPicture(Design("frmOtherExit.imgOK"));
  imgCancel.SetPicture(Design("frmOtherExit.imgCancel"));
  imgOK.Move(45, 120);
  imgCancel.Move(170, 120);
  imgOK.setCursor(Qt::PointingHandCursor);
  imgCancel.setCursor(Qt::PointingHandCursor);
  imgOK.Click = [this] { imgOK_Click(); };
  imgCancel.Click = [this] { imgCancel_Click(); };
}

// Leaves without sending a leave frame, and hides the notice before returning to the lobby.
void NoticeDialog::imgOK_Click() {
  LeaveTableState();
  hide();
  ReturnToLobby();
}

void NoticeDialog::imgCancel_Click() {
  // While a hand is in progress Cancel does nothing and the notice stays open. Otherwise the table
  // window is shown normally and marked closed.
  if (g_bHandInProgress) return;
  g_bTableClosed = true;  // the ready button resets such a table first
  MainForm->SetWindowState(table_window::vbNormal);
  hide();
}

void ShowNoticeDialog() {
  frmOtherExit->setWindowFlag(Qt::WindowStaysOnTopHint, true);
  CentreOverTable(frmOtherExit);
  frmOtherExit->show();
  frmOtherExit->raise();
}

}  // namespace startup
