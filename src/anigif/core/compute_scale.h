#pragma once
// The geometry of the Stretch modes: from the control's size and the
// picture's size, the size the picture is drawn at and the two scales.
#include <cstdint>

namespace anigif {

enum StretchMode : int {
  kStretchClip = 0,      // scale 1, clipped to the control
  kStretchFit = 1,       // fits inside the control, aspect kept
  kStretchFill = 2,      // fills the control, aspect not kept
  kStretchShrink = 3,    // as Fit, but never enlarged beyond scale 1
  kStretchAutoSize = 4,  // the control takes the picture's size
};

struct ScaledSize {
  int width = 0;  // size the picture is drawn at, and the size the control fits to [px]
  int height = 0;
  float scaleX = 1;
  float scaleY = 1;
};

// width, height: the control's size [px]. A picture without area keeps scale 1.
ScaledSize ComputeScale(int stretch, int width, int height, int imageWidth, int imageHeight);

// Nearest whole number, halves to even, as every rounding of the geometry is.
int RoundToInt(double value);

}  // namespace anigif
