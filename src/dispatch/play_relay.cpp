#include "dispatch/branches.h"

namespace dispatch {

// Message: a play or a pass and the next seat.
void OnPlayed(shared::MessageFrame&) {}

}  // namespace dispatch
