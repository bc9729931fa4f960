#include "chase/pads.h"

#include <algorithm>

#include "common/numbers.h"

namespace velorix::chase {

namespace {

// The dot's half size, which centres it on its point.
constexpr double kDotHalf = 128;

}  // namespace

std::int32_t rangeLevel(int min, int max, int faderValue) {
  const double level = (255.0 - faderValue) * (static_cast<double>(max) - min) / 255.0 + min;
  return static_cast<std::int32_t>(nearest(level));
}

int rangeFaderValue(int min, int max, long long level) {
  const double v = 255.0 - 255.0 * (static_cast<double>(level) - min) / (static_cast<double>(max) - min + 0.1);
  // Kept inside the fader before rounding, so no level makes a number the
  // rounding cannot hold.
  return static_cast<int>(nearest(std::clamp(v, 0.0, 255.0)));
}

std::optional<PadValues> padValues(const PadRect& pad, double x, double y) {
  const double left = pad.left, right = pad.right, top = pad.top, bottom = pad.bottom;
  if (!(left < x && x < right && top < y && y < bottom)) return std::nullopt;
  return PadValues{static_cast<int>(nearest((y - top) * 255 / (bottom - top))),
                   static_cast<int>(nearest((x - left) * 255 / (right - left)))};
}

double dotTop(const PadRect& pad, int value) {
  return pad.top + value * (static_cast<double>(pad.bottom) - pad.top) / 255 - kDotHalf;
}

double dotLeft(const PadRect& pad, int value) {
  return pad.left + value * (static_cast<double>(pad.right) - pad.left) / 255 - kDotHalf;
}

}  // namespace velorix::chase
