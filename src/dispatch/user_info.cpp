#include "dispatch/branches.h"

namespace dispatch {

// Message: the profile of a seated user.
void OnUserInfo(shared::MessageFrame&) {}

}  // namespace dispatch
