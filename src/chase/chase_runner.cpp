#include "chase/chase_runner.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "base/desk_state.h"
#include "chase/chase_steps.h"
#include "common/numbers.h"

namespace velorix::chase {

Colour levelTint(long long level) {
  const int l = static_cast<int>(std::clamp<long long>(level, 0, 255));
  return rgb(255, 255 - l, 255 - l);
}

std::int32_t scaledOutput(long long level, int masterValue) {
  return static_cast<std::int32_t>(nearest(static_cast<double>(level) * (255 - masterValue) / 255));
}

int stepInterval(double seconds) {
  const double ms = seconds * 1000 + 1;
  if (!(ms >= 1)) return 1;  // 0 s, a negative time or no number at all
  if (ms >= static_cast<double>(INT_MAX)) return INT_MAX;
  return static_cast<int>(nearest(ms));
}

int progress(double part, double whole) {
  const double v = 1 + 100 * part / (whole + 0.1);
  if (!(v >= 1)) return 1;
  if (v >= 101) return 101;
  return static_cast<int>(nearest(v));
}

void setUpStep(const DeskState& s, int chase, int step, int previous, RunState& run) {
  if (!inTables(chase, step)) return;
  if (previous < 0 || previous > kLastStep) previous = step;
  const double fade = s.Step_Fade[step][chase];
  for (int n = 0; n < kChannels; ++n) {
    const double target = s.Chase_Levels[n][step][chase];
    switch (s.Chase_Functions[n][step][chase]) {
      case 0:  // off: the channel holds where it stands
        run.Fade_Increment[n] = 0;
        break;
      case 1: {  // F: from the previous step's stored level
        const double from = s.Chase_Levels[n][previous][chase];
        run.Fade_Level[n] = from;
        // Without a fade window the increment is never used; 0 keeps the
        // running level a number.
        run.Fade_Increment[n] = fade > 0 ? (target - from) / (fade * 10) : 0;
        break;
      }
      default:  // S, and any code that is no function
        run.Fade_Increment[n] = 0;
        run.Fade_Level[n] = target;
        break;
    }
  }
}

void fadeTick(DeskState& s, int chase, int step, int masterValue, RunState& run, FadeTick& out) {
  s.Chase_Output.fill(0);
  out.inWindow = false;
  if (!inTables(chase, step)) return;
  const double fade = s.Step_Fade[step][chase];
  const double master = 255 - masterValue;
  if (run.Fade_Elapsed < fade) {
    out.inWindow = true;
    for (int n = 0; n < kChannels; ++n) {
      run.Fade_Level[n] += run.Fade_Increment[n];
      const int d = s.Chase_Channel_Map[n];
      if (d < 0 || d >= kDeskChannels) {
        out.shown[n] = 0;
        continue;
      }
      const double x = run.Fade_Level[n] * master / 255;
      std::int32_t& entry = s.Chase_Output[d];
      // Only a value above the entry is written, so a negative running
      // level never reaches the output; the top is 255.
      if (entry < x) entry = x >= 256 ? 255 : static_cast<std::int32_t>(nearest(x));
      if (entry >= 256) entry = 255;
      out.shown[n] = entry;
    }
    run.Fade_Elapsed += 0.1;
  }
  run.Step_Elapsed += 0.1;
  out.fadeBar = progress(run.Fade_Elapsed, fade);
  out.stepBar = progress(run.Step_Elapsed, s.Step_Time[step][chase]);
}

}  // namespace velorix::chase
