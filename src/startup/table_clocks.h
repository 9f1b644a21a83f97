#pragma once
// The turn clock and the bid and ready clock, stepped by the pump once a
// second, and the keep-alive.

namespace startup {

void StepTurnClock();
void StepWaitClock();
// Queues a keep-alive frame (message 24 with the own seat bit).
void TimerKeepAlive_Timer();

}  // namespace startup
