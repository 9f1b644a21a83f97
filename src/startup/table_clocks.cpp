#include "startup/table_clocks.h"

#include "shared/messages.h"
#include "shared/table_state.h"
#include "startup/net_rings.h"

namespace startup {

using namespace shared;

void StepTurnClock() {}
void StepWaitClock() {}

void TimerKeepAlive_Timer() {
  MessageFrame frame = BuildKeepAlive(g_atSeatHand[0].seatBit);
  QueueMessage(frame);
}

}  // namespace startup
