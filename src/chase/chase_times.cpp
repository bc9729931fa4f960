// The step duration and fade-in sliders with their texts, and the global
// settings: a new duration or fade-in time for every step of the chase,
// and the lock that makes the fade-in time follow the duration.
#include "app/desk.h"
#include "base/desk_state.h"
#include "chase/chase_steps.h"
#include "chase/chases.h"
#include "common/text_number.h"

namespace velorix {

namespace {

// Sets a time; true when it changed.
bool setTime(double& cell, double t) {
  if (cell == t) return false;
  cell = t;
  return true;
}

}  // namespace

// Also when Step_Redraw sets the slider, so showing a step with the global
// speed ticked gives its duration to every step. While a chase runs the
// global box is ticked but disabled, and the duration stays with the step
// shown: choosing another chase during the run spreads nothing. A change
// while running takes effect when the step is set up again.
void Chases::LogSlider3_ValChange(double Value) {
  DeskState& s = state();
  const int st = step(), c = chase();
  bool changed = setTime(s.Step_Time[st][c], Value);
  Text7.setText(realText(Value));
  const bool lock = Speed_Fade_Lock.checked();
  if (Global_Speed.checked() && Global_Speed.enabled()) {
    for (int k = 0; k <= chase::stepCount(s, c); ++k) {
      changed = setTime(s.Step_Time[k][c], Value) || changed;
      if (lock) changed = setTime(s.Step_Fade[k][c], Value) || changed;
    }
  }
  if (lock) {
    changed = setTime(s.Step_Fade[st][c], Value) || changed;
    Text2.setText(realText(Value));
  }
  if (changed) edited();
}

// Nothing while the global fade box is disabled: while a chase runs, and
// while the fade-in time follows the duration.
void Chases::LogSlider4_ValChange(double Value) {
  if (!Global_fade.enabled()) return;
  DeskState& s = state();
  const int st = step(), c = chase();
  bool changed = setTime(s.Step_Fade[st][c], Value);
  Text2.setText(realText(Value));
  if (Global_fade.checked())
    for (int k = 0; k <= chase::stepCount(s, c); ++k) changed = setTime(s.Step_Fade[k][c], Value) || changed;
  if (changed) edited();
}

// Ticked, the fade-in slider follows the duration slider; the fade-in
// times themselves follow from the next duration on.
void Chases::Speed_Fade_Lock_Click() {
  if (Speed_Fade_Lock.checked()) {
    Global_fade.setEnabled(false);
    LogSlider4.setValue(LogSlider3.Value());
  } else {
    Global_fade.setEnabled(true);
  }
}

}  // namespace velorix
