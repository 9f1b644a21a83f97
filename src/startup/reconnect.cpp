#include "startup/reconnect.h"

namespace startup {

void StartReconnectDriver() {}

}  // namespace startup
