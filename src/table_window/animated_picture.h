#pragma once
// The table window's animated picture controls (Waring, Time_Img, UcDiZhu,
// bombPlayer). Until the animated picture control joins the table window
// they are plain images; the layouts use only what every control has
// (geometry, Visible, ZOrder) and ClearAnimation.
#include "platform/controls.h"

namespace table_window {

using AnimatedPicture = platform::Image;

// Drops the loaded GIF, so the control draws nothing until the next one.
inline void ClearAnimation(AnimatedPicture& control) { control.ClearPicture(); }

}  // namespace table_window
