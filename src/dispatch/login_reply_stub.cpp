#include "dispatch/branches.h"

namespace dispatch {

// Until the table window lands the login reply does nothing.
void OnLoginReply(shared::MessageFrame&) {}

}  // namespace dispatch
