#include "dispatch/branches.h"

namespace dispatch {

// Message: the next hand starts, or seats lack gold.
void OnRoundStart(shared::MessageFrame&) {}

}  // namespace dispatch
