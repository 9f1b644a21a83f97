#include "table_view/deal.h"
#include "dispatch/branches.h"
#include "items/item_driver.h"
#include "items/result_frames.h"
#include "services/exit_dialog.h"
#include "services/net_rings.h"
#include "settlement/show_settlement.h"
#include "shared/messages.h"
#include "shared/table_state.h"
#include "table_window/main_form.h"
#include "table_window/picture_tables.h"
#include "table_window/shared_utilities.h"

namespace dispatch {

using namespace shared;
using table_window::MainForm;

namespace {

// A held item frame leaves with the deal unless its hold is still armed.
void ReleaseHeld(MessageFrame& held, bool hold) {
  if (held[kMsgNoOffset] == 0 || hold) return;
  services::QueueMessage(held);
  held[kMsgNoOffset] = 0;
}

void BringTableForward() {
  auto& f = *MainForm;
  if (f.WindowState() == table_window::vbNormal || g_bBossKeyHidden) return;
  f.SetWindowState(table_window::vbNormal);
  table_window::MinimizeLobbyWindow();
  f.activateWindow();
}

void OpenInHandControls() {
  auto& f = *MainForm;
  g_bHandInProgress = true;
  g_bPrevTrickAllowed = true;
  g_bShowStartButton = false;
  for (int k = 3; k <= 5; ++k) {
    f.Operation[k].SetVisible(true);
    f.Operation[k].SetEnabled(true);
  }
  g_sWealthText = g_nWealthMultiplier != 0 ? f.lbwealth.Caption() : QStringLiteral("1");
  if (!f.Timer1.Enabled()) f.Timer1.SetEnabled(true);
}

}  // namespace

// Message 1: the own cards of a new hand, taken once per hand.
void OnDeal(MessageFrame& frame) {
  auto& f = *MainForm;
  if (frame.SeatBit() != g_atSeatHand[0].seatBit || g_bDealHandled) return;
  // The count is checked before anything changes: more cards than a hand
  // holds is a malformed deal, not a shorter one.
  CheckIndex(frame[wire::deal::kCardCount], 0, kHandSlots, "dealt cards");
  ReleaseHeld(g_abyHeldItem129, g_bHoldItem129);
  ReleaseHeld(g_abyHeldItem386, g_bHoldItem386);
  g_bResultPending = false;
  g_bHandDealt = true;
  g_bSeatChangeRequested = false;
  g_bHoldItem386 = false;
  g_bDealHandled = true;
  settlement::ForgetSettlementFrames();  // result frames of two hands never make one set
  items::ForgetResultFrames();
  g_bLandlordTaken = false;
  if (g_nItemDllState != 0) items::HideProps();
  BringTableForward();
  g_nSessionId = frame.SessionId();
  g_bTimeLimit = true;
  f.TimerKeepAlive.SetEnabled(false);
  if (services::frmExit && services::frmExit->isVisible()) services::frmExit->hide();
  table_window::LoadGifResourceInto(f.AnNiu[kReadyButton], table_window::g_asButtonGif[kContinueButtonGif]);
  g_vWaitClockOn = false;
  g_vTurnClockOn = false;
  g_abAnNiuLocked[kReadyButton] = true;
  g_bCodeOrder = true;
  for (int k = 0; k <= 3; ++k) f.OK[k].SetVisible(false);
  for (int k = 0; k <= 2; ++k) f.lbfont[k].SetVisible(false);

  const uint32_t generation = g_nTableGeneration;
  table_view::ShowDealtHand(frame);
  if (g_bLeaving) {
    g_bHandInProgress = false;
    return;
  }
  if (g_nTableGeneration != generation) return;  // the table was left during the deal
  OpenInHandControls();
}

}  // namespace dispatch
