#pragma once
// What the settings do to the item plug-in, which stands above them. The
// start-up fills the entry when the plug-in's driver is there; an unset entry
// does nothing.
#include <functional>

namespace settings {

struct SettingsHooks {
  // The plug-in's rec_state(kind, on); kind 1: the system sound switch.
  std::function<void(int16_t kind, bool& on)> rec_state;
};
extern SettingsHooks g_settingsHooks;

}  // namespace settings
