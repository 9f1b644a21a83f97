#include "table_view/table_reset.h"

namespace table_view {

void ResetTableForNewHand() {}
void ResetSeatHands() {}
void ResetSeatHandsForReady() { ResetSeatHands(); }

}  // namespace table_view
