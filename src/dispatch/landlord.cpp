#include "dispatch/branches.h"

namespace dispatch {

// Message: the landlord and the bottom cards.
void OnLandlord(shared::MessageFrame&) {}

}  // namespace dispatch
