#pragma once
// Starting, stopping and tidying the item plug-in at the table, and the pump's
// item steps.
#include <cstdint>

namespace items {

// Starts the plug-in with the first user information that allows items;
// true when it came up (state 1, or 2 with treasure boxes).
bool InitProps();
// Stops the plug-in; flag goes to InitExit (1 when the program closes, else
// 0). The object stays for the next table. A stop that is not the program's
// close hands the result frames still waiting to the settlement at once, so
// the hand settles; leaving the table drops them first.
void ShutdownProps(int16_t flag);
// The deal: boxes, prizes and the label of the last hand go.
void HideProps();

// The item steps at the end of every pump tick while g_bItemPumpOn: the
// outbox, the score-info step, the box countdown. A step that ends early
// skips the rest.
void RunItemSteps();

// Connects the item controls of the table window (store button, boxes,
// TimerProp, wealth tooltips) and the plug-in's failure road.
void InstallItemHandlers();

// The store button opens the plug-in's item store.
void Bank_Click();
// The wealth picture and label explain the multiplier in a tooltip.
void Imgwealth_MouseMove();

}  // namespace items
