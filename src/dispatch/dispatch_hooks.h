#pragma once
// What the dispatcher does to roads of the start-up above it. Form_Load
// fills the entries; an unset entry does nothing.
#include <functional>

namespace dispatch {

struct DispatchHooks {
  // The server ended the table for this client: socket closed, the other
  // seats cleared, the notice dialog shown.
  std::function<void()> DisconnectAndReset;
  // The reconnect driver's timers stop (the own seat lacks gold).
  std::function<void()> StopReconnectTimers;
};
extern DispatchHooks g_dispatchHooks;

}  // namespace dispatch
