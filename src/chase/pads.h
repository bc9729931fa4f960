#pragma once
// The moving-light pads' arithmetic: functions of plain numbers that read
// no controls. The range pads turn a fader position into a level of the
// chosen button's range and back; the XY pad turns a pointer position into
// its two faders' values and a fader value into the dot's place.
#include <cstdint>
#include <optional>

namespace velorix::chase {

// The level a range button (Min..Max) sends with its fader at `faderValue`
// (0 at the top): (255 - value) x (Max - Min) / 255 + Min, to the nearest
// whole number, a half to even.
std::int32_t rangeLevel(int min, int max, int faderValue);

// Where the fader of a range button goes to show `level`: 255 - 255 x
// (level - Min) / (Max - Min + 0.1), rounded the same way, kept inside the
// fader's 0..255 (a level outside the range puts it at the nearer end).
// The two are not exact inverses: showing a level may move it by one.
int rangeFaderValue(int min, int max, long long level);

// The XY pad's rectangle in twips of the window.
struct PadRect {
  std::int32_t left = 0, right = 0, top = 0, bottom = 0;
};

// The two faders' values for a press at (x, y): the vertical fader takes
// (y - top) x 255 / height and the horizontal one (x - left) x 255 / width,
// each to the nearest whole number. Nothing for a point on the rectangle's
// edge or outside it.
struct PadValues {
  int vertical = 0;
  int horizontal = 0;
};
std::optional<PadValues> padValues(const PadRect& pad, double x, double y);

// The dot (255 twips across) centred on the point a fader value gives: its
// top for the vertical fader, its left for the horizontal one.
double dotTop(const PadRect& pad, int value);
double dotLeft(const PadRect& pad, int value);

}  // namespace velorix::chase
