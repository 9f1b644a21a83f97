#include "dispatch/branches.h"

namespace dispatch {

// Message 22: the server closes the table with a notice text.
void OnForcedEnd(shared::MessageFrame&) {}

// Message 29: the answer to the reconnect frame.
void OnReconnectReply(shared::MessageFrame&) {}

}  // namespace dispatch
