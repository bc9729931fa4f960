#pragma once
// Timed takes as computing steps: the plan of a take (the take timer's
// interval, the planned tick count and the advance per tick) from the target
// screen's fade time and the output interval, and one tick of the take timer.
// Neither reads a control; the wing's handlers read the lever and the output
// timer and apply the result.

namespace velorix {

// A take lasts until Fade_Position reaches this; the lever then completes it.
constexpr double kTakeEnd = 252;

struct TakePlan {
  int interval = 0;   // take timer, ms
  double ticks = 0;   // Fade_Ticks
  double step = 0;    // Fade_Step: Fade_Position's advance per tick
};

// A fresh take over `fadeSeconds` at the output interval `outputMs`: 255
// ticks of nearest(T x 1000 / 255) ms when that is longer than the output
// interval, else ticks of the output interval, T x 1000 / (P + 1) of them.
// A fade time of 0 (or less) completes on the first tick.
TakePlan planTake(int fadeSeconds, int outputMs);

// A paused or lever take carried on from `position` (30 < position < 230).
// On the long timer the remaining 255 - position ticks share the whole
// travel; on the output interval the take goes on at the pace of a fresh
// take over the same fade time.
TakePlan planResume(int fadeSeconds, int outputMs, double position);

struct TakeTick {
  int lever = 0;          // the crossfade lever's value for this tick
  bool complete = false;  // the take has reached its end
};

// One tick: while `active`, `position` moves on by `step` (never beyond the
// target, 255); the lever follows it toward the end it travels to (the top,
// 0, when `leverUp`).
TakeTick takeTick(bool active, double& position, double step, bool leverUp);

}  // namespace velorix
