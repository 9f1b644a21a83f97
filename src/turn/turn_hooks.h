#pragma once
// What the turn reaches in services that stand above it. The start-up fills
// the entries; an unset entry does nothing.
#include <cstdint>
#include <functional>

namespace turn {

struct TurnHooks {
  // The start-up's tear-down of the table (the ready button while
  // disconnected).
  std::function<void()> TearDownTable;
};

extern TurnHooks turnHooks;

}  // namespace turn
