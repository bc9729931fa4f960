// The chase editor: choosing and naming a chase, the step count, moving
// between steps, inserting, removing, copying, pasting and clearing steps,
// the faders with their maximum and minimum buttons, loop and live mode.
// The commands that would disturb a running chase do nothing while it runs.
#include "app/desk.h"
#include "base/desk_state.h"
#include "chase/chase_runner.h"
#include "chase/chases.h"
#include "common/numbers.h"
#include "common/text_number.h"
#include "playback/playdesk.h"

namespace velorix {

// --- The chase --------------------------------------------------------------------

// Not blocked while a chase runs: the runner goes on with the chosen chase,
// from its step 1.
void Chases::Chase_Sel_Click() {
  const int chosen = Chase_Sel.listIndex();
  if (chosen < 0 || chosen == Current_Chase) return;
  DeskState& s = state();
  Current_Step = 1;
  Current_Chase = static_cast<std::int16_t>(chosen);
  Step_Display.setText("1");
  Step_Redraw();
  Steps.setText(plainText(s.Chase_Steps[chase()]));
  Chase_Name.setText(s.Chase_Names[chase()]);
  Loop_Box.setValue(s.Chase_Loop[chase()] ? 1 : 0);
  s.Current_Fixture = s.Chase_Fixture[chase()];
  Move_Redraw();
}

void Chases::Chase_Name_Change() {
  DeskState& s = state();
  const int c = chase();
  const std::string& name = Chase_Name.text();
  if (name == s.Chase_Names[c]) return;
  s.Chase_Names[c] = name;
  Chase_Sel.setItem(c, name);
  setCaption(" Chase Desk   " + name);
  if (c < kShownChases) desk().Playdesk().Command1[c].setText(name);
  edited();
}

// --- The step count: neither is blocked while a chase runs, and neither
// marks the project changed ----------------------------------------------------------

void Chases::Steps_Add_Click() {
  DeskState& s = state();
  const int c = chase();
  if (s.Chase_Steps[c] < 16) {
    ++s.Chase_Steps[c];
    const int last = s.Chase_Steps[c];
    if (Global_fade_sw.checked() && last >= 0)
      for (int n = 0; n < kChaseChannels; ++n) s.Chase_Functions[n][last][c] = All_Function;
  }
  Steps.setText(plainText(s.Chase_Steps[c]));
}

void Chases::Steps_subtract_Click() {
  DeskState& s = state();
  const int c = chase();
  if (s.Chase_Steps[c] > 1) {
    --s.Chase_Steps[c];
    // The controls still show the step that was there.
    if (Current_Step > s.Chase_Steps[c]) {
      --Current_Step;
      Step_Display.setText(plainText(Current_Step));
    }
  }
  Steps.setText(plainText(s.Chase_Steps[c]));
}

// --- Moving between steps -------------------------------------------------------------

void Chases::moveStep(bool forward) {
  const DeskState& s = state();
  const int count = chase::stepCount(s, chase());
  Previous_Step = static_cast<std::int16_t>(Current_Step);
  Run.Fade_Elapsed = 0;
  Run.Step_Elapsed = 0;
  if (forward) Current_Step = Current_Step >= count ? 1 : Current_Step + 1;
  else Current_Step = Current_Step <= 1 ? count : Current_Step - 1;
  Step_Display.setText(plainText(Current_Step));
  if (!running()) {
    Step_Redraw();
    return;
  }
  // While running, "+" never lands on the last step: a chase that does not
  // loop ends there, a looping one goes on from step 1.
  if (forward && Current_Step == count) {
    if (!s.Chase_Loop[chase()]) {
      Chase_Stop();
      return;
    }
    Current_Step = 1;
  }
  Step_Display.setText(plainText(Current_Step));
  beginStep();
}

void Chases::Chase_Plus_Click() { moveStep(true); }
void Chases::Chase_Minus_Click() { moveStep(false); }

// --- Step edits ---------------------------------------------------------------------------

void Chases::Insert_Click() {
  if (running()) return;
  DeskState& s = state();
  chase::insertStep(s, chase(), step());
  Steps.setText(plainText(s.Chase_Steps[chase()]));
  s.Project_Changed = kTrue16;
  Step_Redraw();
}

void Chases::Remove_Step_Click() {
  if (running()) return;
  DeskState& s = state();
  if (chase::removeStep(s, chase(), step()) && Current_Step > s.Chase_Steps[chase()]) {
    Current_Step = s.Chase_Steps[chase()];
    Step_Display.setText(plainText(Current_Step));
  }
  Steps.setText(plainText(s.Chase_Steps[chase()]));
  s.Project_Changed = kTrue16;
  Step_Redraw();
}

void Chases::Command_Copy_Click() {
  if (running()) return;
  Copied = chase::copyStep(state(), chase(), step());
}

// Into the step shown, which may be another step or another chase.
void Chases::Command_Paste_Click() {
  if (running()) return;
  chase::pasteStep(state(), chase(), step(), Copied);
  edited();
  Step_Redraw();
}

// The faders go to the bottom, so their handler stores level 0 (unless a
// chase runs); the moving-light levels are cleared directly.
void Chases::Command3_Click() {
  for (int n = 0; n < kFaderChannels; ++n) {
    Slider1[n].setValue(255);
    Picture1[n].setBackColour(colours::kWhite);
  }
  if (!Moving_Shown) return;
  DeskState& s = state();
  for (int n = kFaderChannels; n < kChaseChannels; ++n) s.Chase_Levels[n][step()][chase()] = 0;
  edited();
  Pad_Redraw();
}

// --- Faders -----------------------------------------------------------------------------------

// On every change of the value, whoever made it; while a chase runs the
// step's level is left alone.
void Chases::Slider1_Change(int Index) {
  DeskState& s = state();
  if (!running()) {
    const int level = levelOf(Slider1[Index].value());
    Picture1[Index].setBackColour(chase::levelTint(level));
    std::int32_t& stored = s.Chase_Levels[Index][step()][chase()];
    if (stored != level) {
      stored = level;
      edited();
    }
  }
  if (Live_Output) sendLive(Index);
}

void Chases::Command1_Click(int Index) { Slider1[Index].setValue(0); }
void Chases::Command2_Click(int Index) { Slider1[Index].setValue(255); }

// --- Loop and live mode ---------------------------------------------------------------------

void Chases::Loop_Box_Click() {
  bool& loop = state().Chase_Loop[chase()];
  if (loop == Loop_Box.checked()) return;
  loop = Loop_Box.checked();
  edited();
}

void Chases::Live_Mode_Sel_Click() {
  Live_Output = Live_Mode_Sel.checked();
  if (!Live_Output) state().Chase_Output.fill(0);
}

}  // namespace velorix
