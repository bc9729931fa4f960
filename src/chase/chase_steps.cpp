/*
 * Edits whole steps in the desk state's chase tables, which are indexed with the step slot before
 * the chase. Insert and remove shift the neighbouring steps through copyContent and then store the
 * new count, while copy and paste carry one step by value in a CopiedStep. Each edit first checks
 * its indexes with inTables and leaves the tables as they were when either lies outside.
 */
#include "chase/chase_steps.h"

#include <algorithm>

#include "base/desk_state.h"
#include "chase/chase_runner.h"

namespace velorix::chase {

namespace {

// Step `to` of the chase takes the content of step `from`.
void copyContent(DeskState& s, int chase, int from, int to) {
  for (int n = 0; n < kChannels; ++n) {
    s.Chase_Levels[n][to][chase] = s.Chase_Levels[n][from][chase];
    s.Chase_Functions[n][to][chase] = s.Chase_Functions[n][from][chase];
  }
  s.Step_Time[to][chase] = s.Step_Time[from][chase];
  s.Step_Fade[to][chase] = s.Step_Fade[from][chase];
}

}  // namespace

bool inTables(int chase, int step) { return chase >= 0 && chase <= kLastChase && step >= 0 && step <= kLastStep; }

int stepCount(const DeskState& s, int chase) {
  if (chase < 0 || chase > kLastChase) return 0;
  return std::clamp<int>(s.Chase_Steps[chase], 0, kLastStep);
}

bool insertStep(DeskState& s, int chase, int step) {
  if (!inTables(chase, step)) return false;
  const int n = stepCount(s, chase);
  if (n >= kLastStep) return false;
  // Runs from the top down so that a slot is read before it is overwritten. With 5 steps and step
  // 2, slot 5 goes to 6, 4 to 5 and 3 to 4.
  for (int k = n; k >= step + 1; --k) copyContent(s, chase, k, k + 1);
  // Inserting after the last step (or after a step past it) empties the
  // slot that follows; it stays inside the tables since the count is below 16.
  const int fresh = std::min(step + 1, kLastStep);
  for (int c = 0; c < kChannels; ++c) s.Chase_Levels[c][fresh][chase] = 0;
  s.Chase_Steps[chase] = static_cast<std::int16_t>(n + 1);
  return true;
}

bool removeStep(DeskState& s, int chase, int step) {
  if (!inTables(chase, step)) return false;
  const int n = stepCount(s, chase);
  if (n <= 1) return false;
  // Runs upwards for the same reason. Removing step 2 of 4 copies 3 to 2 and 4 to 3; slot 4 keeps
  // its old content beyond the new count.
  for (int k = step; k <= n - 1; ++k) copyContent(s, chase, k + 1, k);
  s.Chase_Steps[chase] = static_cast<std::int16_t>(n - 1);
  return true;
}

CopiedStep copyStep(const DeskState& s, int chase, int step) {
  CopiedStep c;
  if (!inTables(chase, step)) return c;
  for (int n = 0; n < kChannels; ++n) {
    c.Copied_Levels[n] = s.Chase_Levels[n][step][chase];
    c.Copied_Functions[n] = s.Chase_Functions[n][step][chase];
  }
  c.Copied_Fade = s.Step_Fade[step][chase];
  c.Copied_Time = s.Step_Time[step][chase];
  return c;
}

void pasteStep(DeskState& s, int chase, int step, const CopiedStep& c) {
  if (!inTables(chase, step)) return;
  for (int n = 0; n < kChannels; ++n) {
    s.Chase_Levels[n][step][chase] = c.Copied_Levels[n];
    s.Chase_Functions[n][step][chase] = c.Copied_Functions[n];
  }
  s.Step_Fade[step][chase] = c.Copied_Fade;
  s.Step_Time[step][chase] = c.Copied_Time;
}

}  // namespace velorix::chase
