#pragma once
// The leaving roads live in the start-up, above the dialogs that take them;
// the dialogs reach them through these hooks, which Form_Load fills. An
// empty hook does nothing.
#include <functional>

namespace services {

struct LeaveHooks {
  std::function<void()> SendLeaveTable;
  std::function<void()> DisconnectAndReset;
  std::function<void()> ClearLeftTable;
  std::function<void()> ReturnToLobby;
};

extern LeaveHooks leaveHooks;

}  // namespace services
