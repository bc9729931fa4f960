#pragma once
// A show for measuring takes: two screens, each with every main desk fader,
// every submix fader and its own chase up, so that a take moves the lever,
// the faders and the masters and crossfades both chase players. The chases
// (1 and 2) run four steps of half a second with every chase channel fading.
// With auto next the two screens take each other for ever.
#include "app/desk.h"
#include "desk/hoofdblad.h"
#include "playback/playdesk.h"

namespace velorix::testing {

struct TakeShow {
  int fadeSeconds = 20;
  bool autoNext = true;
};

// Records screens 1 and 2 (outside run mode; the faders are left as
// screen 2 has them).
inline void recordTakeShow(Desk& desk, const TakeShow& show = {}) {
  DeskState& st = desk.state();
  Hoofdblad& main = desk.Hoofdblad();
  Playdesk& wing = desk.Playdesk();
  for (int h = 0; h < 2; ++h) {
    st.Chase_Steps[h] = 4;
    st.Chase_Loop[h] = true;
    for (int s = 1; s <= 4; ++s) {
      st.Step_Time[s][h] = 0.5;
      st.Step_Fade[s][h] = 0.4;
      for (int c = 0; c < 24; ++c) {
        st.Chase_Levels[c][s][h] = (c * 37 + s * 61 + h * 97) % 256;
        st.Chase_Functions[c][s][h] = 1;
      }
    }
  }
  for (int c = 0; c < 32; ++c)
    for (int k = 0; k < 12; ++k) st.Submix_Levels[c][k] = (c * 13 + k * 29) % 256;
  for (int screen = 1; screen <= 2; ++screen) {
    for (int c = 0; c < 32; ++c) main.Slider1[c].setValue((c * 8 + screen * 101) % 256);
    for (int k = 0; k < 12; ++k) wing.Slider1[k].setValue((k * 20 + screen * 77) % 256);
    wing.chase.setValue(screen * 30);
    wing.Subs.setValue(screen * 20);
    wing.Preset.setValue(screen * 10);
    wing.Screen_Fade_Time.setValue(show.fadeSeconds);
    wing.Auto_next.setValue(show.autoNext ? 1 : 0);
    // The chase of the screen runs in the live player when it is recorded.
    if (st.Run_Chase != screen - 1) wing.Command1_Click(screen - 1);
    wing.Screen_Num_sel.setValue(screen);
    wing.Screen_Prog_Click();
  }
  st.Screen_Next[2] = 1;
}

// Enters run mode (screen 1 live) and starts the timed take to screen 2
// (with auto next it has started already).
inline void startTimedTake(Desk& desk) {
  Playdesk& wing = desk.Playdesk();
  wing.Run_Switch_Click();
  if (!desk.state().Crossfade_Active) wing.Auto_take();
}

}  // namespace velorix::testing
