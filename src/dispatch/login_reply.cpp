#include "dispatch/branches.h"

namespace dispatch {

void OnLoginReply(shared::MessageFrame&) {}

}  // namespace dispatch
