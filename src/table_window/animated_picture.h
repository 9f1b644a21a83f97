#pragma once
// The table window's animated picture controls (Waring, Time_Img, UcDiZhu,
// bombPlayer) are the animated picture control.
#include <QByteArray>

#include "anigif/uc_ani_gif.h"

namespace table_window {

using AnimatedPicture = anigif::ucAniGIF;

// Drops the loaded GIF, so the control draws nothing until the next one.
inline void ClearAnimation(AnimatedPicture& control) { control.SetAnimatedGIF(QByteArray()); }

}  // namespace table_window
