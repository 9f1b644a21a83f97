#pragma once
// What the plug-in's wrappers reach in the driver and the table window, which
// stand above them. The driver fills the entries; an unset entry does nothing
// (no controls to hide, no window to show pictures over).
#include <QRect>
#include <QWidget>
#include <functional>

namespace items {

struct ItemHooks {
  // A plug-in failure shuts the plug-in down: the driver ends the box phase
  // and hides its controls, without calling the plug-in. Runs once, before the
  // wrapper sets g_nItemDllState to -1 and clears g_bItemPumpOn.
  std::function<void()> ShutdownAfterFailure;
  // The table window over which the plug-in's pictures are shown; null: none.
  std::function<QWidget*()> TableWindow;
  // The table surface inside the table window [px].
  std::function<QRect()> TableSurface;
};
extern ItemHooks itemHooks;

}  // namespace items
