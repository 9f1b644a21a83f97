#include "startup/table_clocks.h"

#include "services/net_rings.h"
#include "shared/messages.h"
#include "shared/table_state.h"

namespace startup {

using namespace services;

using namespace shared;

void StepTurnClock() {}
void StepWaitClock() {}

void TimerKeepAlive_Timer() {
  MessageFrame frame = BuildKeepAlive(g_atSeatHand[0].seatBit);
  QueueMessage(frame);
}

}  // namespace startup
