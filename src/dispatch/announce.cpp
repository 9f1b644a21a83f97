#include "dispatch/branches.h"

namespace dispatch {

// Message: a seat's special declarations.
void OnAnnounce(shared::MessageFrame&) {}

}  // namespace dispatch
