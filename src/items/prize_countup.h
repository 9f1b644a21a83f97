#pragma once
// The prize count-up in the item label after the boxes opened: the amounts
// count up from 0 in g_nPrizeSteps steps on TimerProp, then the exact
// amounts and the extra lines stay, the prizes fly to their seats and the
// settlement takes the hand's result frames.
#include <cstdint>

namespace items {

// Starts the count-up on TimerProp with the plug-in's step interval and count.
void StartPrizeCountUp();
// -1 prepares the label; a step below g_nPrizeSteps shows that step; any
// other value shows the final amounts (also in the chat history and the
// system message area).
void ShowPrizes(int16_t step);
// TimerProp's tick while the count-up runs.
void PrizeCountTick();

}  // namespace items
