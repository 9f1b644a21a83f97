#include "dispatch/branches.h"

namespace dispatch {

// Message: the own cards of a new hand.
void OnDeal(shared::MessageFrame&) {}

}  // namespace dispatch
