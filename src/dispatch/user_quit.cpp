#include "dispatch/branches.h"

namespace dispatch {

// Message: a user left the table.
void OnUserQuit(shared::MessageFrame&) {}

}  // namespace dispatch
