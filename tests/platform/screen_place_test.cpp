#include "platform/screen_place.h"

#include <gtest/gtest.h>

using namespace platform;

// A window keeps its place where it fits and moves only as far as it must to
// lie within the area; one larger than the area keeps its top-left corner in it.
TEST(PlaceWithin, KeepsThePlaceOrMovesTheWindowJustInside) {
  const QRect screen(0, 0, 800, 600);
  const QRect panels(50, 30, 750, 570);  // panels at the left and the top
  struct Case {
    const char* name;
    QPoint place;
    QSize size;
    QRect area;
    QPoint want;
  } cases[] = {
      {"fits", {256, 174}, {615, 429}, {0, 0, 1280, 1024}, {256, 174}},
      {"touches the right and bottom edges", {185, 171}, {615, 429}, screen, {185, 171}},
      {"runs off at the right", {256, 100}, {615, 429}, screen, {185, 100}},
      {"runs off at the bottom", {100, 174}, {615, 429}, screen, {100, 171}},
      {"runs off at both", {256, 174}, {615, 429}, screen, {185, 171}},
      {"runs off at the left and top", {-20, -5}, {100, 100}, screen, {0, 0}},
      {"under the panels", {10, 10}, {100, 100}, panels, {50, 30}},
      {"past the panels' area", {256, 174}, {615, 429}, panels, {185, 171}},
      {"wider than the area", {256, 174}, {900, 429}, screen, {0, 171}},
      {"taller than the area", {256, 174}, {615, 700}, screen, {185, 0}},
      {"larger than the area with panels", {256, 174}, {900, 700}, panels, {50, 30}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QPoint got = PlaceWithin(c.place, c.size, c.area);
    EXPECT_EQ(got, c.want) << "placed at (" << got.x() << ", " << got.y() << ")";
  }
}
