// Renders the playback wing in run mode (a timed take half way, a lever
// take armed, the take ended), the screen editor and the instant panel
// offscreen to PNG files, for a person to look at. Argument: the folder for
// the files (default: the working folder). Fails on a Qt warning.
#include <QRegularExpression>

#include "desk/hoofdblad.h"
#include "playback/instant_screen.h"
#include "playback/namedit.h"
#include "playback/playdesk.h"
#include "snapshot_rig.h"

namespace {

using namespace velorix;

// A small show: six named screens, each with a look on the main desk and
// the submix faders, three of them running a chase.
void recordShow(Desk& desk) {
  DeskState& st = desk.state();
  Hoofdblad& main = desk.Hoofdblad();
  Playdesk& wing = desk.Playdesk();
  const char* names[] = {"House to half", "Preset stage", "Opening", "Blue wash", "Chase scene", "Blackout"};
  for (int h = 0; h < 3; ++h) {
    st.Chase_Steps[h] = 4;
    for (int s = 1; s <= 4; ++s)
      for (int c = 0; c < 8; ++c) st.Chase_Levels[c][s][h] = ((c + s) % 4 == 0) ? 255 : 40;
  }
  st.Chase_Names[0] = "Sparkle";
  st.Chase_Names[1] = "Ripple";
  wing.Command1[0].setText("Sparkle");
  wing.Command1[1].setText("Ripple");
  wing.Command1[2].setText("Strobe");
  for (int k = 0; k < 3; ++k) st.Submix_Names[k] = k == 0 ? "Front" : k == 1 ? "Backs" : "Cyc";
  for (int k = 0; k < 3; ++k) wing.Text2[k].setText(st.Submix_Names[k]);
  for (int screen = 1; screen <= 6; ++screen) {
    for (int c = 0; c < 32; ++c) main.Slider1[c].setValue(screen == 6 ? 255 : (c * 9 + screen * 70) % 256);
    for (int k = 0; k < 12; ++k) wing.Slider1[k].setValue(k < 3 && screen < 6 ? 255 - screen * 40 : 255);
    wing.chase.setValue(screen * 20);
    wing.Screen_Fade_Time.setValue(screen * 4);
    if (screen == 3 || screen == 5) wing.Command1_Click(screen == 3 ? 0 : 1);
    if (screen == 4) wing.Command1_Click(1);  // off again
    wing.screen_txt.setText(names[screen - 1]);
    wing.Screen_Num_sel.setValue(screen);
    wing.Screen_Prog_Click();
  }
  st.Screen_Instant[6] = false;
}

}  // namespace

int main(int argc, char** argv) {
  testing::SnapshotProgram program(argc, argv);
  if (!program.ready()) return 1;
  program.warnings().ignore(QRegularExpression("does not support raise"));
  bool ok = true;
  {
    testing::SnapshotRig rig;
    Desk& desk = rig.desk;
    Playdesk& wing = desk.Playdesk();
    recordShow(desk);

    // Run mode: screen 1 live, a timed take to screen 2 of 8 s, 40 % through.
    wing.Run_Switch_Click();
    wing.Run_Autotake.userClick();
    rig.timers.advance(3200);
    desk.Hoofdblad().Timer1_Timer();
    ok = rig.save(wing, program.file("playdesk_run_timed_take.png")) && ok;

    // The take ended; the next one armed by the lever, a third of the way.
    rig.timers.advance(6000);
    wing.Run_Crossfade.userDrag(170);
    wing.Run_Crossfade.userDrag(90);
    rig.timers.advance(300);
    ok = rig.save(wing, program.file("playdesk_run_lever_armed.png")) && ok;
    wing.Run_Crossfade.userDrag(255);
    rig.timers.advance(300);
    ok = rig.save(wing, program.file("playdesk_run_idle.png")) && ok;

    // The instant panel in run mode, its five instant screens usable.
    wing.Instant_screens.userClick();
    ok = rig.save(desk.window<instant_screen>(), program.file("instant_screen_run.png")) && ok;

    // The screen editor on screen 3.
    wing.nameedit.userClick();
    namedit& editor = desk.window<namedit>();
    editor.List1.userSelect(3);
    ok = rig.save(editor, program.file("namedit.png")) && ok;
  }
  return program.exitCode(ok);
}
