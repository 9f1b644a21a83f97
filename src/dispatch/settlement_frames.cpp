#include "dispatch/branches.h"
#include "items/abi/item_calls.h"
#include "items/result_frames.h"
#include "settlement/show_settlement.h"
#include "shared/table_state.h"
#include "table_window/main_form.h"

namespace dispatch {

using namespace shared;
using table_window::MainForm;

namespace {

// The first frame of a result holds the two kinds of item frames back over
// the break between hands.
void OpenResult() {
  g_bHoldItem129 = true;
  g_bHoldItem386 = true;
  g_abyHeldItem129 = MessageFrame();
  g_abyHeldItem386 = MessageFrame();
  g_bResultPending = true;
}

}  // namespace

// Message 9: one of the four result frames of a hand, on its way to the settlement.
void OnSettlement(MessageFrame& frame) {
  auto& f = *MainForm;
  if (!g_bResultPending) OpenResult();
  f.Time_Img.SetVisible(false);
  f.Number.SetVisible(false);
  g_vTurnClockOn = false;
  for (int k = 1; k <= 3; ++k) f.Speak[k].SetVisible(false);
  if (g_nItemDllState <= 0) {
    settlement::ShowSettlement(frame);
  } else {
    // On the plug-in's road the frame waits, with the others of the hand,
    // until the plug-in's prizes (and boxes) are done.
    g_nItemSettling = 1;
    // A frame of the hand that comes while its boxes are open leaves their
    // prizes alone: the countdown and the count-up still read them.
    if (!g_bBoxPhaseOn) {
      g_adPrizeAmount.fill(0);
      g_asScoreInfoNames.fill(QString());
      for (auto& lines : g_asPrizeLines) lines.fill(QString());
    }
    items::InitShowEnd();
    items::KeepResultFrame(frame);
  }
  g_abyLastResultFrame = frame;
  g_nSeatedCount = 0;
  f.LbProp.ZOrder(0);
}

}  // namespace dispatch
