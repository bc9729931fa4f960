// The pads' arithmetic: the range mapping and its inverse, the XY pad's
// press and dot, on the examples a desk's operator meets and on the values
// a file can put in the tables.
#include <gtest/gtest.h>

#include <climits>

#include "chase/pads.h"

namespace velorix::chase {
namespace {

TEST(Pads, RangeMappingBothWays) {
  struct Case {
    int min, max, fader;
    std::int32_t level;
  };
  const Case forward[] = {
      {50, 150, 0, 150}, {50, 150, 255, 50}, {50, 150, 128, 100},  // 127 x 100 / 255 + 50 = 99.8
      {0, 213, 3, 210},  {255, 1, 0, 1},     {255, 1, 51, 52},
      {0, 1, 128, 0},    {0, 1, 127, 1},  // 127 / 255 = .498 -> 0, 128 / 255 = .502 -> 1
      {-32768, 32767, 0, 32767},
  };
  for (const Case& c : forward) EXPECT_EQ(rangeLevel(c.min, c.max, c.fader), c.level) << c.min << ".." << c.max << " at " << c.fader;
  const Case inverse[] = {
      {50, 150, 0, 150}, {0, 213, 3, 211}, {0, 213, 4, 210}, {50, 150, 255, 50},
      // Levels outside the range put the fader at the nearer end, however
      // far out (a file may hold any 32-bit level, a range of one value).
      {50, 150, 0, INT32_MAX}, {50, 150, 255, INT32_MIN}, {7, 7, 0, 8}, {7, 7, 255, 6}, {7, 7, 255, 7},
  };
  for (const Case& c : inverse)
    EXPECT_EQ(rangeFaderValue(c.min, c.max, c.level), c.fader) << c.min << ".." << c.max << " level " << c.level;
}

TEST(Pads, APressCountsOnlyStrictlyInside) {
  const PadRect pad{10560, 12975, 5520, 8055};
  const std::optional<PadValues> centre = padValues(pad, 11767.5, 6787.5);
  ASSERT_TRUE(centre);
  EXPECT_EQ(centre->vertical, 128);
  EXPECT_EQ(centre->horizontal, 128);
  for (auto [x, y] : {std::pair{10560.0, 6000.0}, {12975.0, 6000.0}, {11000.0, 5520.0}, {11000.0, 8055.0},
                      {10000.0, 6000.0}, {11000.0, 9000.0}})
    EXPECT_FALSE(padValues(pad, x, y)) << x << ", " << y;
  // A rectangle of no height takes no press.
  EXPECT_FALSE(padValues({0, 100, 50, 50}, 10, 50));
  // The dot is centred on its point.
  EXPECT_DOUBLE_EQ(dotTop(pad, 0), 5520 - 128);
  EXPECT_DOUBLE_EQ(dotLeft(pad, 255), 12975 - 128);
}

}  // namespace
}  // namespace velorix::chase
