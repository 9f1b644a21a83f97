#include "settlement/show_settlement.h"

namespace settlement {

namespace {
std::vector<shared::MessageFrame> g_frames;
}  // namespace

void ShowSettlement(const shared::MessageFrame& frame) { g_frames.push_back(frame); }

const std::vector<shared::MessageFrame>& SettlementFrames() { return g_frames; }

void ClearSettlementFrames() { g_frames.clear(); }

}  // namespace settlement
