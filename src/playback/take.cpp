// Timed takes: "Auto Take" starts, pauses and resumes them; the take timer
// moves the lever over the target screen's fade time.
#include "playback/take.h"

#include <algorithm>
#include <climits>

#include "app/desk.h"
#include "common/colour.h"
#include "common/numbers.h"
#include "playback/playdesk.h"
#include "playback/screen_table.h"

namespace velorix {

namespace {

// A paused take carries on between these positions; nearer either end,
// "Auto Take" starts a new take instead.
constexpr double kResumeFrom = 30, kResumeTo = 230;

int wholeMs(double ms) { return static_cast<int>(std::clamp<long long>(nearest(ms), 1, INT_MAX)); }

// A take with no fade time at all goes the whole way on its first tick.
TakePlan cut(int outputMs) { return {std::max(1, outputMs), 0, 255}; }

}  // namespace

TakePlan planTake(int fadeSeconds, int outputMs) {
  if (fadeSeconds <= 0) return cut(outputMs);
  const double perPosition = fadeSeconds * 1000.0 / 255.0;
  TakePlan plan;
  if (perPosition > outputMs) {
    plan.interval = wholeMs(perPosition);
    plan.ticks = 255;
  } else {
    plan.interval = std::max(1, outputMs);
    plan.ticks = fadeSeconds * 1000.0 / (outputMs + 1);
  }
  plan.step = 255 / plan.ticks;
  return plan;
}

TakePlan planResume(int fadeSeconds, int outputMs, double position) {
  if (fadeSeconds <= 0) return cut(outputMs);
  const double perPosition = fadeSeconds * 1000.0 / 255.0;
  if (perPosition <= outputMs) return planTake(fadeSeconds, outputMs);
  TakePlan plan;
  plan.interval = wholeMs(perPosition);
  plan.ticks = std::max(1.0, 255 - position);
  plan.step = 255 / plan.ticks;
  return plan;
}

TakeTick takeTick(bool active, double& position, double step, bool leverUp) {
  if (active) position = std::min(position + step, 255.0);
  const double shown = std::clamp(position, 0.0, 255.0);
  TakeTick tick;
  tick.lever = static_cast<int>(nearest(leverUp ? 255 - shown : shown));
  tick.complete = position >= kTakeEnd;
  return tick;
}

// --- The wing's handlers ---------------------------------------------------------

void Playdesk::Run_Autotake_Click() { Auto_take(); }

// The take timer runs the take: yellow labels and button, "Pause".
void Playdesk::showTakeRunning() {
  DeskState& st = state();
  st.Crossfade_Active = true;
  st.Crossfade_Armed = kFalse16;
  setRunLabels(colours::kYellow, colours::kYellow);
  Run_Autotake.setBackColour(colours::kYellow);
  Run_Autotake.setText("Pause");
}

void Playdesk::runTakePlan(const TakePlan& plan) {
  Fade_Ticks = plan.ticks;
  Fade_Step = plan.step;
  Timer2.setInterval(plan.interval);
  Timer2.setTimerEnabled(true);
}

void Playdesk::Auto_take() {
  DeskState& st = state();
  if (!st.Run_Mode) {
    Update_Screen_Output();
    return;
  }
  const bool armed = isTrue16(st.Crossfade_Armed);
  if (st.Crossfade_Active) {
    // Pause: the lever or "Auto Take" carries on from here.
    st.Crossfade_Armed = kTrue16;
    st.Crossfade_Active = false;
    Timer2.setTimerEnabled(false);
    setRunLabels(colours::kRed, colours::kRed);
    Run_Autotake.setText("Auto Take");
    Run_Autotake.setBackColour(colours::kButtonFace);
  } else if (armed && Fade_Position > kResumeFrom && Fade_Position < kResumeTo) {
    // Resume the paused or lever take from where it stands.
    Last_Lever = static_cast<std::int16_t>(Run_Crossfade.value());
    showTakeRunning();
    runTakePlan(planResume(screenParam(st, Fade_Target, 3), outputInterval(), Fade_Position));
  } else {
    // A new take from the live screen to the cued one.
    Fade_Source = Fade_Target;
    if (st.Next_Screen <= st.Screen_Count) Fade_Target = st.Next_Screen;
    Fade_Position = 0;
    Last_Lever = static_cast<std::int16_t>(Run_Crossfade.value());
    showTakeRunning();
    Outgoing_Chase_Fader = static_cast<std::int16_t>(chase.value());
    Switch_Chase_Player();
    chase.setValue(faderValueFor(screenParam(st, Fade_Target, 0)));
    // The lever travels from the end where it rests to the other end.
    Lever_Up = !Lever_Up;
    (Lever_Up ? Run_B : Run_A).setText(screenLabel(Fade_Target));
    (Lever_Up ? Run_A : Run_B).setText(screenLabel(Fade_Source));
    runTakePlan(planTake(screenParam(st, Fade_Target, 3), outputInterval()));
  }
  Update_Screen_Output();
}

void Playdesk::Timer2_Timer() {
  const TakeTick tick = takeTick(state().Crossfade_Active, Fade_Position, Fade_Step, Lever_Up);
  // The lever's change brings the mix along.
  Run_Crossfade.setValue(tick.lever);
  if (tick.complete) Complete_Take();
}

}  // namespace velorix
