#include "items/result_frames.h"

#include "items/abi/item_calls.h"
#include "items/logging.h"
#include "items/treasure_boxes.h"
#include "settlement/show_settlement.h"
#include "shared/table_state.h"

namespace items {

using namespace shared;

namespace {

bool s_delivering = false;  // a round of deliveries runs (its pauses process events)

}  // namespace

void KeepResultFrame(const MessageFrame& frame) {
  if (static_cast<int>(g_abyItemResultFrames.size()) >= kMaxItemResultFrames) {
    // A fifth frame before the deal: the oldest belongs to no set any more.
    qCWarning(lcItems, "a fifth result frame before the deal; the oldest is dropped");
    g_abyItemResultFrames.erase(g_abyItemResultFrames.begin());
  }
  g_abyItemResultFrames.push_back(frame);
  g_bScoreInfoPending = true;
}

void DeliverResultFrames() {
  if (s_delivering) return;  // the running round takes the new frame too
  struct Round {
    Round() { s_delivering = true; }
    ~Round() { s_delivering = false; }  // also when the settlement fails or the program ends
  } round;
  qCInfo(lcItems, "%d result frame(s) to the settlement", static_cast<int>(g_abyItemResultFrames.size()));
  while (!g_abyItemResultFrames.empty()) {
    const MessageFrame frame = g_abyItemResultFrames.front();
    g_abyItemResultFrames.erase(g_abyItemResultFrames.begin());
    settlement::ShowSettlement(frame);
    if (g_nItemDllState > 0) InitShowNext(false);
  }
}

void ForgetResultFrames() {
  g_abyItemResultFrames.clear();
  g_bScoreInfoPending = false;
}

bool ScoreInfoStep() {
  if (!g_bScoreInfoPending) return true;
  if (g_nItemDllState < 1) {
    g_bScoreInfoPending = false;
    DeliverResultFrames();
    return false;
  }
  if (g_bBoxPhaseOn) return true;  // the phase's last step hands them over
  if (!g_bPrizeMsgReceived) {
    g_bScoreInfoPending = false;
    DeliverResultFrames();
    return true;
  }
  if (GetScoreInfo() != 1) return true;
  g_bPrizeMsgReceived = false;
  g_bScoreInfoPending = false;
  g_bBoxChosen = false;
  if (g_nItemDllState == 2)
    StartTreasureBoxes();
  else
    DeliverResultFrames();
  return true;
}

}  // namespace items
