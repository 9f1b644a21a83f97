#pragma once
// What the turn reaches in windows and services that stand above it or are
// not built yet. The start-up fills the entries (and the issues that build
// those windows fill theirs); an unset entry does nothing, and a window
// entry that gives null counts as a window that is not there.
#include <QWidget>
#include <cstdint>
#include <functional>

namespace turn {

struct TurnHooks {
  // The windows of the settings, the quick phrases, the player card, the
  // dialect list and the dialect tip.
  std::function<QWidget*()> VosSet;
  std::function<QWidget*()> huifu;
  std::function<QWidget*()> Information;
  std::function<QWidget*()> FrmDialect;
  std::function<QWidget*()> frmTiShi;
  // The start-up's tear-down of the table (the ready button while
  // disconnected).
  std::function<void()> TearDownTable;
};

extern TurnHooks turnHooks;

// The window of a hook, or null.
inline QWidget* HookWindow(const std::function<QWidget*()>& hook) { return hook ? hook() : nullptr; }

}  // namespace turn
