#pragma once
// The chase runner's computing steps: functions of the desk state and plain
// inputs that read no controls. The wing's handlers call them on Go, on
// each step tick and on each 100 ms fade tick, and show what they return.
#include <array>
#include <cstdint>

#include "common/colour.h"

namespace velorix {
struct DeskState;
}

namespace velorix::chase {

inline constexpr int kChannels = 24;      // chase channels 0..23
inline constexpr int kLastStep = 16;      // step slots 0..16
inline constexpr int kLastChase = 32;     // chases 0..32
inline constexpr int kDeskChannels = 32;  // Chase_Output 0..31

// The runner's part of the wing's state.
struct RunState {
  std::array<double, kChannels> Fade_Level{};      // running level of each chase channel
  std::array<double, kChannels> Fade_Increment{};  // its change per fade tick in this step
  double Fade_Elapsed = 0;                         // seconds of the fade window used
  double Step_Elapsed = 0;                         // seconds of the step gone
};

// A level as the wing's indicators show it: red 255, green and blue
// 255 - level (white at 0, pure red at 255). Levels outside 0..255 (a file
// may hold them) show as the nearest end.
Colour levelTint(long long level);

// A level sent through the wing's master fader (value 0 at the top is
// full): level x (255 - value) / 255, to the nearest whole number.
std::int32_t scaledOutput(long long level, int masterValue);

// The step timer's interval for a step of `seconds`: seconds x 1000 + 1 ms
// to the nearest whole number. A step of 0 (or less, from a file) lasts
// 1 ms; one too long for the timer lasts as long as it can.
int stepInterval(double seconds);

// Sets up step `step` of `chase`, coming from step `previous`, for every
// chase channel by its function in the step: off holds the running level,
// F starts from the previous step's stored level and fades by the
// increment that reaches this step's level at the end of the fade window,
// S (and any code that is no function) jumps to this step's level. A step
// without a fade window (fade-in time 0 or less) gives F no increment.
// Nothing happens for a chase or step outside the tables.
void setUpStep(const DeskState& s, int chase, int step, int previous, RunState& run);

// One fade tick of the running step. Chase_Output is cleared; while the
// fade window is open every chase channel moves by its increment and its
// level, scaled by the master, is merged into its desk channel's entry
// (the highest wins, 255 at most, nothing below 0). The elapsed times move
// on by 0.1 s. Allocates nothing.
struct FadeTick {
  bool inWindow = false;  // the channels were written on this tick
  // For each chase channel, its desk channel's entry as it stood after the
  // channel was merged (what its indicator shows); 0 for a channel mapped
  // outside the desk.
  std::array<std::int32_t, kChannels> shown{};
  int fadeBar = 1;  // 1..101
  int stepBar = 1;  // 1..101
};
void fadeTick(DeskState& s, int chase, int step, int masterValue, RunState& run, FadeTick& out);

// A bar position 1 + 100 x part / (whole + 0.1), to the nearest whole number,
// kept inside the bars' range 1..101 when a file's times would take it out.
int progress(double part, double whole);

}  // namespace velorix::chase
