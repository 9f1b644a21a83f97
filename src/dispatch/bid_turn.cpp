#include "dispatch/branches.h"

namespace dispatch {

// Message: a bid and the next bidder.
void OnBidTurn(shared::MessageFrame&) {}

}  // namespace dispatch
