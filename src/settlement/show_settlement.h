#pragma once
// The four result frames of a hand reach the settlement here.
#include <vector>

#include "shared/message_frame.h"

namespace settlement {

// Takes one result frame of the hand. The frames are kept, in the order of
// arrival, for the settlement of the hand.
void ShowSettlement(const shared::MessageFrame& frame);
// The result frames kept so far.
const std::vector<shared::MessageFrame>& SettlementFrames();
// Forgets the kept frames.
void ClearSettlementFrames();

}  // namespace settlement
