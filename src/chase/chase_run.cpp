// Running the chase shown: Go and Stop, the step timer that moves from step
// to step, the 100 ms fade tick that writes the chase into Chase_Output,
// and the end of a chase that does not loop. The computing is in
// chase_runner.cpp; these handlers read the controls and show the result.
#include "app/desk.h"
#include "base/desk_state.h"
#include "chase/channel_functions.h"
#include "chase/chase_runner.h"
#include "chase/chases.h"
#include "common/numbers.h"
#include "common/text_number.h"

namespace velorix {

void Chases::beginStep() {
  const DeskState& s = state();
  const int st = step(), c = chase();
  chase::setUpStep(s, c, st, Previous_Step, Run);
  for (int n = 0; n < kChaseChannels; ++n) showFunction(n, s.Chase_Functions[n][st][c]);
  Step_Bar.setValue(0);
  Fade_Bar.setValue(0);
  // Counting from now.
  Timer1.setInterval(chase::stepInterval(s.Step_Time[st][c]));
}

void Chases::Chase_Go_Button_Click() {
  DeskState& s = state();
  if (running()) {
    // Stop: the chase moves on one step (or ends), then everything halts.
    s.Chase_Running = kFalse16;
    Chase_Go_Button.setText("Go");
    Chase_Go_Button.setBackColour(colours::kGreen);
    Timer1_Timer();
    Timer1.setTimerEnabled(false);
    Timer2.setTimerEnabled(false);
    stopped();
    return;
  }

  // 1.
  s.Chase_Running = kTrue16;
  Chase_Go_Button.setText("Stop");
  Chase_Go_Button.setBackColour(colours::kRed);
  Live_Mode_Sel.setEnabled(false);
  Live_Output = false;
  // 2. A chase that does not loop starts from its first step; a looping
  // one from the step shown.
  if (!s.Chase_Loop[chase()]) {
    Current_Step = 1;
    Previous_Step = 1;
    Step_Display.setText("1");
  }
  // 3., 4.
  Run.Fade_Elapsed = 0;
  Run.Step_Elapsed = 0;
  const int st = step(), c = chase();
  Timer1.setInterval(chase::stepInterval(s.Step_Time[st][c]));
  // 5. The faders drop; their handler stores nothing while the chase runs.
  for (int n = 0; n < kFaderChannels; ++n) Slider1[n].setValue(255);
  Run.Fade_Level.fill(0);
  // 6.
  Saved_Global_Speed = Global_Speed.value();
  Saved_Global_Fade = Global_fade.value();
  for (toolkit::CheckBox* box : {&Global_Speed, &Global_fade}) {
    box->setValue(1);
    box->setEnabled(false);
  }
  // 7. The step, and the tints of the channels that jump.
  chase::setUpStep(s, c, st, Previous_Step, Run);
  for (int n = 0; n < kChaseChannels; ++n) {
    const int f = s.Chase_Functions[n][st][c];
    showFunction(n, f);
    if (f != chase::kOff && f != chase::kFade) Picture1[n].setBackColour(chase::levelTint(s.Chase_Levels[n][st][c]));
  }
  // 8.
  Timer1.setTimerEnabled(true);
  Timer2.setTimerEnabled(true);
}

// The wing after a chase stops: the global boxes as they were at Go, live
// mode back if it is ticked, nothing sent, the step shown.
void Chases::stopped() {
  Global_Speed.setEnabled(true);
  Global_fade.setEnabled(true);
  Global_Speed.setValue(Saved_Global_Speed);
  Global_fade.setValue(Saved_Global_Fade);
  Live_Mode_Sel.setEnabled(true);
  if (Live_Mode_Sel.checked()) Live_Output = true;
  state().Chase_Output.fill(0);
  Step_Redraw();
}

void Chases::Chase_Stop() {
  state().Chase_Running = kFalse16;
  Chase_Go_Button.setText("Go");
  Chase_Go_Button.setBackColour(colours::kGreen);
  Timer1.setTimerEnabled(false);
  Timer2.setTimerEnabled(false);
  stopped();
}

// The step timer: the next step, or the end of a chase that does not loop
// (which then stays on its last step).
void Chases::Timer1_Timer() {
  const DeskState& s = state();
  Previous_Step = static_cast<std::int16_t>(Current_Step);
  Run.Fade_Elapsed = 0;
  Run.Step_Elapsed = 0;
  if (Current_Step < chase::stepCount(s, chase())) {
    ++Current_Step;
  } else if (!s.Chase_Loop[chase()]) {
    Chase_Stop();
    return;
  } else {
    Current_Step = 1;
  }
  Step_Display.setText(plainText(Current_Step));
  beginStep();
}

// The fade tick: does nothing unless a chase runs.
void Chases::Timer2_Timer() {
  if (!running()) return;
  chase::FadeTick tick;
  chase::fadeTick(state(), chase(), step(), Slider2.value(), Run, tick);
  // Outside the fade window the indicators keep their last tint.
  if (tick.inWindow)
    for (int n = 0; n < kChaseChannels; ++n) Picture1[n].setBackColour(chase::levelTint(tick.shown[n]));
  Fade_Bar.setValue(tick.fadeBar);
  Step_Bar.setValue(tick.stepBar);
}

}  // namespace velorix
