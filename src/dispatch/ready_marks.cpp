#include "dispatch/branches.h"

namespace dispatch {

// Message: a user's ready mark.
void OnUserReady(shared::MessageFrame&) {}

}  // namespace dispatch
