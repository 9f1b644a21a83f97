#pragma once
// The reconnect driver: after a lost connection, a reconnect attempt every
// 3 seconds, at most 21.

namespace startup {

// Starts the driver (nothing when it runs already).
void StartReconnectDriver();

}  // namespace startup
