#include "dispatch/branches.h"

namespace dispatch {

// Message: one of the four result frames.
void OnSettlement(shared::MessageFrame&) {}

}  // namespace dispatch
