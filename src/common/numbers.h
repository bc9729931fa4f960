#pragma once
// Whole-number conversions used by every part of the desk.
#include <cstdint>

namespace velorix {

// The integer nearest to x, a half going to the even neighbour (2.5 -> 2,
// 3.5 -> 4). Every fractional level, time or position becomes whole this way.
long long nearest(double x);

// Levels are 0..255; faders run 0 at the top to 255 at the bottom.
constexpr int levelOf(int faderValue) { return 255 - faderValue; }
constexpr int faderValueFor(int level) { return 255 - level; }

// Booleans kept in 16-bit integers: true is always stored as -1.
using Flag16 = std::int16_t;
constexpr Flag16 kTrue16 = -1;
constexpr Flag16 kFalse16 = 0;
constexpr Flag16 toFlag16(bool b) { return b ? kTrue16 : kFalse16; }
constexpr bool isTrue16(Flag16 f) { return f == kTrue16; }

}  // namespace velorix
