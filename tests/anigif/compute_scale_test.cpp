/*
 * Checks how ComputeScale rounds the fitted size, with halves going to the even integer, and what
 * it returns for a picture that has no area.
 */
#include "anigif/core/compute_scale.h"

#include <gtest/gtest.h>

namespace anigif {
namespace {

TEST(ComputeScale, RoundsTheFittedSizeHalvesToEven) {
  // 10 x 5 at scale 0.5: the height 2.5 becomes 2.
  const ScaledSize s = ComputeScale(kStretchFit, 5, 100, 10, 5);
  EXPECT_FLOAT_EQ(s.scaleX, 0.5f);
  EXPECT_EQ(s.width, 5);
  EXPECT_EQ(s.height, 2);
  EXPECT_EQ(ComputeScale(kStretchFit, 7, 100, 2, 1).height, 4);  // 3.5 -> 4
}

TEST(ComputeScale, KeepsScaleOneForAPictureWithoutArea) {
  for (int mode = 0; mode <= 4; ++mode) {
    // In each mode from 0 to 4, a picture width of 0 gives back the available 30 x 40 unchanged.
    const ScaledSize s = ComputeScale(mode, 30, 40, 0, 10);
    EXPECT_EQ(s.width, 30);
    EXPECT_EQ(s.height, 40);
    EXPECT_EQ(s.scaleX, 1.0f);
  }
}

}  // namespace
}  // namespace anigif
