/*
 * Sizes a picture for the Stretch modes. Clip and AutoSize never scale; the other modes derive the
 * scales from the ratio of the control's size to the picture's size.
 */
#include "anigif/core/compute_scale.h"

#include <algorithm>
#include <cmath>

namespace anigif {

int RoundToInt(double value) {
  // The default rounding mode is to nearest, halves to even.
  const double r = std::nearbyint(value);
  // The negated tests send NaN to INT32_MIN and clamp values at or beyond either end of the int
  // range.
  if (!(r > -2147483648.0)) return INT32_MIN;
  if (!(r < 2147483647.0)) return INT32_MAX;
  return static_cast<int>(r);
}

ScaledSize ComputeScale(int stretch, int width, int height, int imageWidth, int imageHeight) {
  ScaledSize s{width, height, 1.0f, 1.0f};
  if (imageWidth <= 0 || imageHeight <= 0) return s;
  switch (stretch) {
    case kStretchClip:
      s.width = std::min(width, imageWidth);
      s.height = std::min(height, imageHeight);
      return s;
    case kStretchAutoSize:
      s.width = imageWidth;
      s.height = imageHeight;
      return s;
    default:
      break;
  }
  s.scaleX = static_cast<float>(width) / static_cast<float>(imageWidth);
  s.scaleY = static_cast<float>(height) / static_cast<float>(imageHeight);
  if (stretch == kStretchFill) return s;
  float scale = std::min(s.scaleX, s.scaleY);
  // A 50x40 picture in a 200x100 control has scales 4 and 2.5, so Shrink keeps 50x40, where Fit
  // would give 125x100.
  if (stretch == kStretchShrink && s.scaleX > 1 && s.scaleY > 1) scale = 1;
  s.scaleX = s.scaleY = scale;
  s.width = RoundToInt(static_cast<double>(scale) * imageWidth);
  s.height = RoundToInt(static_cast<double>(scale) * imageHeight);
  return s;
}

}  // namespace anigif
