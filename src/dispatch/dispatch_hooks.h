#pragma once
// What the dispatcher does to roads of the start-up above it. Form_Load
// fills the entries; an unset entry does nothing.
#include <functional>

namespace dispatch {

struct DispatchHooks {
  // The reconnect driver stops (the own seat lacks gold).
  std::function<void()> StopReconnectTimers;
};
extern DispatchHooks g_dispatchHooks;

}  // namespace dispatch
