/*
 * Builds the exit dialog over the table and carries out the leave when the player confirms. The
 * constructor lays out two hidden message pictures and wires the two buttons. ShowExitDialog runs
 * Form_Load, which picks the message the background shows, and then shows the dialog. Confirming
 * tells the item plug-in, notifies the server when connected, clears the table and returns to the
 * lobby through leaveHooks.
 */
#include "services/exit_dialog.h"

#include "items/abi/item_calls.h"
#include "platform/wait.h"
#include "platform/winsock.h"
#include "services/leave_dialog.h"
#include "services/leave_hooks.h"
#include "shared/table_state.h"
#include "table_window/gif_loader.h"
#include "table_window/main_form.h"
#include "table_window/picture_tables.h"

namespace services {

namespace {
constexpr float kItemGoodbyeSeconds = 0.25f;  // the plug-in's last word before the leave [s]
}  // namespace

using namespace shared;
using table_window::MainForm;

ExitDialog* frmExit = nullptr;
LeaveHooks leaveHooks;

ExitDialog::ExitDialog()
    : QWidget(MainForm), Pic1(this), Pic2(this), Background(this), pbCloseMe(this), pbCancel(this) {
  MakeLeaveDialog(this, 295, 164);
  Pic1.SetPicture(table_window::DesignPictureObject(QStringLiteral("frmExit.Pic1")));
  Pic2.SetPicture(table_window::DesignPictureObject(QStringLiteral("frmExit.Pic2")));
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
  // Pic1 is used when no hand runs or the player only watches; Pic2 is used during a hand the
  // player is in.
  const bool plainQuestion = !g_bHandInProgress || g_bSpectator;
  Background.SetPicture((plainQuestion ? Pic1 : Pic2).PictureObject());
}

// Cancel only hides the dialog; the next ShowExitDialog loads it afresh.
void ExitDialog::pbCancel_Click() { hide(); }

void ExitDialog::pbCloseMe_Click() {
  if (g_nItemDllState > 0) {
    items::UpdataMyProp(false);
    // The leave waits kItemGoodbyeSeconds after the plug-in update before going on.
    platform::WaitSeconds(kItemGoodbyeSeconds);
  }
  // The leave message goes out only on a connected socket, with the session flags dropped before
  // it.
  if (MainForm->Winsock1->State() == platform::Winsock::sckConnected) {
    g_vSessionUp = false;
    g_vWatchTicks = 0;
    if (leaveHooks.SendLeaveTable) leaveHooks.SendLeaveTable();
  }
  if (leaveHooks.ClearLeftTable) leaveHooks.ClearLeftTable();
  g_bLeaving = true;  // a deal that still arrives starts no hand
  if (leaveHooks.ReturnToLobby) leaveHooks.ReturnToLobby();
  hide();
}

void ShowExitDialog() {
  frmExit->Form_Load();
  ShowOverTable(frmExit);
}

}  // namespace services
