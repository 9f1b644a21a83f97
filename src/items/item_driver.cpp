/*
 * Runs the item plug-in's life for one table, using g_nItemDllState, as this code sets it: -1 shut
 * for the run, 0 idle (a later table may retry), 1 up without treasure boxes, 2 up with boxes.
 * InitProps creates and starts the plug-in, ShutdownProps stops it when the table is left, and
 * RunItemSteps does the outbox, score and box-countdown steps on each pump tick while
 * g_bItemPumpOn is set. HideProps clears boxes and prize data between hands. InstallItemHandlers
 * must run first: it connects the form's events and fills the itemHooks that the failure path and
 * the picture services depend on.
 */
#include "items/item_driver.h"

#include "items/abi/item_calls.h"
#include "items/abi/item_hooks.h"
#include "items/intervals.h"
#include "items/item_label.h"
#include "items/logging.h"
#include "items/outbox.h"
#include "items/result_frames.h"
#include "items/treasure_boxes.h"
#include "platform/host.h"
#include "shared/run_time_error.h"
#include "shared/table_state.h"
#include "table_window/main_form.h"

namespace items {

using namespace shared;
using table_window::MainForm;

namespace {

void LoadBoxes() {
  // Box 0 is indexed without Load, so it must already exist on the form; boxes 1..14 are loaded
  // only when missing.
  auto& boxes = MainForm->ImgProp;
  boxes[0].SetVisible(false);
  boxes[0].SetEnabled(false);
  for (int k = 1; k < kBoxCount; ++k) {
    if (!boxes.Exists(k)) boxes.Load(k);
    boxes[k].SetVisible(false);
    boxes[k].SetEnabled(false);
  }
}

// The phase ends and the boxes and the label go, without a call into the
// plug-in (also after a plug-in failure; the result frames still waiting
// then reach the settlement on the next pump tick).
void TakeDownControls() {
  MainForm->TimerProp.SetEnabled(false);
  g_bBoxSelecting = false;
  g_bPrizeCounting = false;
  g_bBoxPhaseOn = false;
  ClearBoxes();
  ClearPropLabel();
}

bool StartPlugIn() {
  auto& f = *MainForm;
  f.Bank.SetVisible(true);
  f.Bank.ZOrder(0);
  // The Bank control is shown in front and key preview is turned on before any plug-in call, so
  // this happens even when the start then fails.
  f.SetKeyPreview(true);
  platform::CurrentHost().Randomize();
  g_asPrizeNames.fill(QString());
  // An object is created only when none exists and the state is 0; without a login the state
  // becomes -1 and no object is made.
  if (!ItemObjectExists() && g_nItemDllState == 0) {
    if (!g_bLoggedIn) {
      g_nItemDllState = -1;
      return false;
    }
    CreateItemObject();
  }
  // Also catches a CreateItemObject that produced no object.
  if (!ItemObjectExists() || !g_bLoggedIn) {
    g_nItemDllState = -1;
    return false;
  }
  // Set to -1 before Initdll, so a start that throws out through InitProps leaves the plug-in shut
  // for the run.
  g_nItemDllState = -1;
  // 1 only when the vertical scale is exactly 1.0; any other scale reports the reduced display.
  const int16_t displayKind = g_fScaleY == 1.0f ? 1 : 2;
  if (!Initdll(g_sItemAccount, g_sItemLoginKey, displayKind, g_nItemParam)) {
    g_bItemPumpOn = false;
    if (ItemPluginFailed()) return false;  // -1 for the rest of the run
    // A refusal without a failure: state 0 and a released object, so the next table creates a new
    // object and tries again.
    g_nItemDllState = 0;
    ReleaseItemObject();
    return false;
  }
  const bool boxes = GetBaoInfo();
  if (ItemPluginFailed()) return false;
  // GetBaoInfo answering boxes gives state 2; otherwise 1.
  g_nItemDllState = boxes ? 2 : 1;
  LoadBoxes();
  g_bItemPumpOn = true;
  return true;
}

}  // namespace

bool InitProps() {
  try {
    return StartPlugIn();
  } catch (const RunTimeError& e) {
    qCWarning(lcItems, "the item plug-in's start failed: %s", e.what());
    return false;
  }
}

void ShutdownProps(int16_t flag) {
  // Does nothing unless the plug-in is up (1 or 2); the object stays, as the next table's Initdll
  // reuses it.
  if (g_nItemDllState <= 0) return;
  InitExit(flag);
  g_nItemDllState = 0;
  g_bItemPumpOn = false;
  TakeDownControls();
  // Only on leaving the table (flag 0) are held result frames handed to the settlement; when the
  // program closes (flag 1) they are not.
  if (flag == 0) {
    g_bScoreInfoPending = false;
    DeliverResultFrames();
  }
}

void HideProps() {
  auto& boxes = MainForm->ImgProp;
  for (int k = 0; k <= boxes.UBound(); ++k) {
    // Touches only boxes that are loaded and still shown or enabled.
    if (!boxes.Exists(k) || !(boxes[k].Visible() || boxes[k].Enabled())) continue;
    boxes[k].SetVisible(false);
    boxes[k].SetEnabled(false);
  }
  if (MainForm->LbProp.Visible()) ClearPropLabel();
  // Passed as a new deal, and only while the plug-in is up.
  if (g_nItemDllState > 0) InitShowNext(true);
  g_asScoreInfoNames.fill(QString());
  g_asPrizeLineParts.clear();
  g_adPrizeAmount.fill(0);
}

void RunItemSteps() {
  // With the pump off, frames are delivered only once the state is 0 or -1.
  if (!g_bItemPumpOn) {
    // A plug-in that failed stopped the item steps; the result frames it
    // held still reach the settlement.
    if (g_nItemDllState <= 0 && !g_abyItemResultFrames.empty()) DeliverResultFrames();
    return;
  }
  try {
    // Fixed order: outbox, then score info, then the box countdown; a step that returns false ends
    // this tick's steps.
    if (!OutboxStep()) return;
    if (!ScoreInfoStep()) return;
    if (g_bBoxSelecting) BoxCountdownStep();
  } catch (const RunTimeError& e) {
    // Only the item steps of this tick are lost; the pump goes on.
    qCWarning(lcItems, "an item step failed: %s", e.what());
  }
}

void Bank_Click() {
  // Clicks while the plug-in is not up are dropped.
  if (g_nItemDllState > 0) setbankstate(kBankStateOpen);
}

void Imgwealth_MouseMove() {
  auto& f = *MainForm;
  // With no multiplier the tooltips are left as they were.
  if (g_nWealthMultiplier == 0) return;
  const QString tip = QStringLiteral("财富加倍 ×") + f.lbwealth.Caption();
  f.Imgwealth.setToolTip(tip);
  f.lbwealth.setToolTip(tip);
}

void InstallItemHandlers() {
  // FailPlugin runs this hook, so a plug-in failure takes the boxes and label down without calling
  // the plug-in again.
  itemHooks.ShutdownAfterFailure = TakeDownControls;
  itemHooks.TableWindow = [] { return static_cast<QWidget*>(MainForm); };
  itemHooks.TableSurface = [] {
    const auto& pic = MainForm->Pic1;
    // Pic1's coordinates are rounded to whole pixels for the host's table_geometry service.
    return QRect(qRound(pic.Left()), qRound(pic.Top()), qRound(pic.Width()), qRound(pic.Height()));
  };
  auto& f = *MainForm;
  f.Bank.Click = Bank_Click;
  f.ImgProp.Click = ImgProp_Click;
  f.TimerProp.OnTimer = TimerProp_Timer;
  f.Imgwealth.MouseMove = [](int, int, double, double) { Imgwealth_MouseMove(); };
  f.lbwealth.MouseMove = [](int, int, double, double) { Imgwealth_MouseMove(); };
}

}  // namespace items
