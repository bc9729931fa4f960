// Run mode: entering and leaving it, cueing the next screen, the crossfade
// lever (arming a take, following it, completing it in either direction)
// and the end of every take, Complete_Take.
#include <algorithm>

#include "app/desk.h"
#include "common/colour.h"
#include "common/numbers.h"
#include "common/text_number.h"
#include "desk/hoofdblad.h"
#include "playback/instant_screen.h"
#include "playback/playdesk.h"
#include "playback/screen_table.h"
#include "toolkit/dialogs.h"

namespace velorix {

using toolkit::MsgAnswer;
using toolkit::MsgButtons;
using toolkit::MsgIcon;

namespace {

// The lever's travel before a take arms, from either end, and the point
// where a lever take completes.
constexpr int kArmUp = 220;    // going up, below this value
constexpr int kArmDown = 35;   // going down, above this value
constexpr double kLeverTakeEnd = 240;

std::string fadeTimeText(const DeskState& st, int n) { return plainText(screenParam(st, n, 3)) + " s"; }

}  // namespace

int Playdesk::outputInterval() const { return desk().Hoofdblad().Timer1.interval(); }

void Playdesk::setRunLabels(Colour a, Colour b) {
  Run_A.setBackColour(a);
  Run_B.setBackColour(b);
}

void Playdesk::redrawInstantPanel() {
  if (instant_screen* panel = desk().ifLoaded<instant_screen>(); panel && panel->shown()) panel->Draw_Pannel();
}

// Moves the cue scroll bar to n and cues what it shows, also when it already
// stood there: the screen cued is always the one the scroll bar shows.
void Playdesk::cueScreen(int n) {
  if (Run_screen_sel.value() != std::clamp(n, Run_screen_sel.min(), Run_screen_sel.max())) Run_screen_sel.setValue(n);
  else Run_screen_sel_Change();
}

// --- Entering and leaving ------------------------------------------------------

void Playdesk::Run_Switch_Click() {
  DeskState& st = state();
  if (!st.Run_Mode) {
    Fade_Target = 1;
    Fade_Source = 1;
    Run_Crossfade.setValue(255);
    Last_Lever = 255;
    setRunLabels(colours::kGreen, colours::kRed);
    Run_Switch.setBackColour(colours::kRed);
    Run_Switch.setText("STOP");
    Run_A.setText("1 " + st.Screen_Names[1]);
    Run_B.setText("2 " + st.Screen_Names[2]);
    Run_Fade_Time.setText(fadeTimeText(st, 1));
    st.Run_Mode = true;
    Lever_Up = false;
    Screen_Prog.setEnabled(false);
    Screen_Recall.setEnabled(false);
    Screen_Num_sel.setEnabled(false);
    // Screen 1 goes live at once, its successor is cued.
    Switch_Chase_Player();
    Complete_Take();
    redrawInstantPanel();
  } else {
    if (desk().dialogs().message("Do You wish to Exit Run Mode ", MsgIcon::Question, MsgButtons::OKCancel,
                                 " Run Mode", MsgAnswer::Cancel) != MsgAnswer::OK)
      return;
    // The faders and the running chases stay as they are.
    st.Run_Mode = false;
    st.Crossfade_Active = false;
    st.Crossfade_Armed = kFalse16;
    Timer2.setTimerEnabled(false);
    Run_A.setText("");
    Run_B.setText("");
    setRunLabels(colours::kButtonFace, colours::kButtonFace);
    Run_Switch.setBackColour(colours::kButtonFace);
    Run_Switch.setText("Run");
    Screen_Prog.setEnabled(true);
    Screen_Recall.setEnabled(true);
    Screen_Num_sel.setEnabled(true);
    redrawInstantPanel();
    Run_Autotake.setText("Auto Take");
    Run_Autotake.setBackColour(colours::kButtonFace);
  }
  Update_Screen_Output();
}

// --- Cueing ----------------------------------------------------------------------

void Playdesk::Run_screen_sel_Change() {
  DeskState& st = state();
  const int v = Run_screen_sel.value();
  st.Next_Screen = static_cast<std::int16_t>(v);
  Run_nxtscreen.setText(signedText(v));
  Screen_Num_sel.setValue(v);
  Run_Fade_Time.setText(fadeTimeText(st, v));
  // The label at the end the lever travels to next shows the cued screen.
  if (!isTrue16(st.Crossfade_Armed) && !st.Crossfade_Active) (Lever_Up ? Run_A : Run_B).setText(screenLabel(v));
}

// --- The lever ---------------------------------------------------------------------

void Playdesk::Run_Crossfade_Change() {
  DeskState& st = state();
  const int x = Run_Crossfade.value();
  // Outside run mode, and while the take timer drives the lever, the lever
  // only brings the mix along.
  if (st.Run_Mode && !st.Crossfade_Active) {
    if (!isTrue16(st.Crossfade_Armed)) {
      if (x == Last_Lever) return;
      Lever_Up = x < Last_Lever;
      const bool armUp = Lever_Up && x < kArmUp;
      const bool armDown = !Lever_Up && x > kArmDown;
      if (armUp || armDown) {
        st.Crossfade_Armed = kTrue16;
        Fade_Source = Fade_Target;
        if (armUp) {
          // Going up, only a recorded screen can be the target.
          if (st.Next_Screen <= st.Screen_Count) Fade_Target = st.Next_Screen;
        } else {
          Fade_Target = st.Next_Screen;
          // Going down, the screen after the target is cued at once.
          cueScreen(screenNext(st, Fade_Target));
        }
        setRunLabels(colours::kRed, colours::kRed);
        // The top end shows the screen the lever travels to or from.
        Run_B.setText(screenLabel(armUp ? Fade_Target : Fade_Source));
        Run_A.setText(screenLabel(armUp ? Fade_Source : Fade_Target));
        Outgoing_Chase_Fader = static_cast<std::int16_t>(chase.value());
        Switch_Chase_Player();
        chase.setValue(faderValueFor(screenParam(st, Fade_Target, 0)));
      }
    }
    Fade_Position = Lever_Up ? 255 - x : x;
    if (Fade_Position > kLeverTakeEnd) Complete_Take();
    Last_Lever = static_cast<std::int16_t>(x);
  }
  Update_Screen_Output();
}

// --- The end of a take ----------------------------------------------------------------

void Playdesk::Complete_Take() {
  DeskState& st = state();
  const int t = Fade_Target;
  const int n = screenNext(st, t);

  st.Crossfade_Active = false;
  st.Crossfade_Armed = kFalse16;
  Timer2.setTimerEnabled(false);
  Last_Lever = static_cast<std::int16_t>(Run_Crossfade.value());
  Fade_Position = 255;

  // The scroll bar holds the cued screen to 1..99 (the last screen's link
  // points past it): the fade time shown is the cued screen's.
  cueScreen(n);
  Run_Fade_Time.setText(fadeTimeText(st, Run_screen_sel.value()));
  selectScreen(t);

  Run_Autotake.setText("Auto Take");
  Run_Autotake.setBackColour(colours::kButtonFace);

  // The live screen's end turns red, the cued end green.
  const std::string cued = screenLabel(Run_screen_sel.value());
  if (!Lever_Up) {
    setRunLabels(colours::kRed, colours::kGreen);
    Run_B.setText(cued);
  } else {
    setRunLabels(colours::kGreen, colours::kRed);
    Run_A.setText(cued);
  }

  // The target is loaded onto every fader and becomes live.
  Hoofdblad& mainDesk = desk().Hoofdblad();
  if (isScreen(t)) {
    for (int i = 0; i < 32; ++i) mainDesk.Slider1[i].setValue(faderValueFor(st.Screen_Levels[t][i]));
    for (int k = 0; k < 12; ++k) Slider1[k].setValue(faderValueFor(st.Screen_Submix_Levels[t][k]));
  }
  endTakeChase();
  chase.setValue(faderValueFor(screenParam(st, t, 0)));
  Subs.setValue(faderValueFor(screenParam(st, t, 1)));
  Preset.setValue(faderValueFor(screenParam(st, t, 2)));
  Screen_Fade_Time.setValue(screenParam(st, t, 3));
  screen_txt.setText(isScreen(t) ? st.Screen_Names[t] : std::string());

  Update_Screen_Output();
  if (screenParam(st, t, 4) == 1) Auto_take();
}

}  // namespace velorix
