#pragma once
// What the table display does to windows of subsystems above it. The
// start-up fills the entries when it creates those windows; an unset entry
// does nothing.
#include <functional>

namespace table_view {

struct TableViewHooks {
  // Empties the running-total captions sunScore(0..3) of the per-hand list.
  std::function<void()> ClearSunScores;
};
extern TableViewHooks g_tableViewHooks;

}  // namespace table_view
