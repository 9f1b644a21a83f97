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
  // The item plug-in's members, called only while g_nItemDllState > 0; the
  // plug-in may change the key code.
  std::function<void(int16_t& keyCode)> SetKeyDown;
  std::function<void(int16_t state)> setbankstate;
};

extern TurnHooks turnHooks;

}  // namespace turn
