// Renders the chase wing offscreen to PNG files for a person to look at: a
// step with mixed functions (off, F, S) and tints, and the same chase while
// it runs (bars part way, the faders down, the indicators lit by the fade);
// the moving-light part with a fixture's pads (buttons in their colours,
// the chosen ones green, a pad whose channel is off) and the XY dot; and the
// fixture editor on a button of the first pad and on a range button.
// Argument: the folder for the files (default: the working folder). Fails
// on a Qt warning.
#include <QRegularExpression>
#include <string>

#include "chase/chases.h"
#include "chase/fixture_prop.h"
#include "desk/hoofdblad.h"
#include "common/colour.h"
#include "snapshot_rig.h"

int main(int argc, char** argv) {
  using namespace velorix;
  testing::SnapshotProgram program(argc, argv);
  if (!program.ready()) return 1;
  program.warnings().ignore(QRegularExpression("does not support raise"));
  // The offscreen platform cannot pass the wing's second height to a
  // window manager; the view takes it all the same.
  program.warnings().ignore(QRegularExpression("does not support propagateSizeHints"));
  bool ok = true;
  {
    testing::SnapshotRig rig;
    Desk& desk = rig.desk;
    DeskState& s = desk.state();
    // Chase 3, "Opening look": four steps; step 2 has a fan of levels with
    // every function, desk channels 1..18 (chase channel 9 on desk channel 20).
    const int c = 2;
    s.Chase_Names[c] = "Opening look";
    s.Chase_Names[0] = "Warm wash";
    s.Chase_Steps[c] = 4;
    s.Chase_Loop[c] = true;
    for (int st = 0; st <= 4; ++st) {
      s.Step_Time[st][c] = 2;
      s.Step_Fade[st][c] = 1.5;
      for (int n = 0; n < 24; ++n) {
        s.Chase_Levels[n][st][c] = (n * 15 + st * 40) % 256;
        s.Chase_Functions[n][st][c] = static_cast<std::int16_t>((n + st) % 3 == 0 ? 0 : (n + st) % 3 == 1 ? 1 : 2);
      }
    }
    s.Chase_Channel_Map[8] = 19;

    Chases& wing = desk.window<Chases>();
    wing.show();
    wing.Chase_Sel.userSelect(c);
    wing.Chase_Plus.userClick();
    ok = rig.save(wing, program.file("chases-step.png")) && ok;

    // Running: 1.3 s into step 2 of the loop (the fade of 1.5 s still open).
    wing.Chase_Go_Button.userClick();
    rig.timers.advance(1300);
    desk.Hoofdblad().Timer1_Timer();
    ok = rig.save(wing, program.file("chases-running.png")) && ok;
  }
  {
    testing::SnapshotRig rig;
    Desk& desk = rig.desk;
    DeskState& s = desk.state();
    // Fixture 1, "Spot 575": colours and gobos on the first two pads, two
    // zoom ranges and a focus range.
    const int x = 1;
    s.Fixture_Names[x] = "Spot 575";
    const char* functions[] = {"Colour", "Gobo", "Zoom", "Focus", "Pan / Tilt", "Speed"};
    for (int f = 0; f < 6; ++f) s.Fixture_Functions[f][x] = functions[f];
    const struct {
      const char* name;
      Colour colour;
    } colourButtons[] = {{"Open", colours::kWhite}, {"Red", colours::kRed},          {"Yellow", colours::kYellow},
                         {"Green", colours::kGreen}, {"Cyan", colours::kCyan},       {"Blue", rgb(0, 0, 255)},
                         {"Magenta", rgb(255, 0, 255)}, {"Orange", rgb(255, 128, 0)}, {"CTO", rgb(255, 200, 140)},
                         {"UV", rgb(120, 0, 200)},  {"Pink", rgb(255, 150, 200)},   {"Lime", rgb(180, 255, 0)}};
    for (int b = 0; b < 12; ++b) {
      s.Fixture_Buttons[b][0][x] = colourButtons[b].name;
      s.Fixture_Colours[b][0][x] = colourText(colourButtons[b].colour);
      s.Fixture_Min[b][0][x] = static_cast<std::int16_t>(b * 20);
      s.Fixture_Max[b][0][x] = 1;
    }
    const char* gobos[] = {"Open", "Dots", "Star", "Cone", "Bars", "Shatter", "Flames"};
    for (int b = 0; b < 7; ++b) {
      s.Fixture_Buttons[b][1][x] = gobos[b];
      s.Fixture_Min[b][1][x] = static_cast<std::int16_t>(b * 30);
      s.Fixture_Max[b][1][x] = 1;
    }
    s.Fixture_Buttons[0][2][x] = "Narrow";
    s.Fixture_Min[0][2][x] = 0;
    s.Fixture_Max[0][2][x] = 127;
    s.Fixture_Buttons[1][2][x] = "Wide";
    s.Fixture_Min[1][2][x] = 128;
    s.Fixture_Max[1][2][x] = 255;
    s.Fixture_Buttons[0][3][x] = "Focus";
    s.Fixture_Max[0][3][x] = 255;
    s.Chase_Names[0] = "Moving look";
    s.Chase_Steps[0] = 2;

    Chases& wing = desk.window<Chases>();
    wing.show();
    wing.Show_Moving.userClick();
    wing.Fixture_Sel.userSelect(x);
    wing.move1[5].userClick();
    wing.move2[2].userClick();
    wing.Slider5.userDrag(60);
    wing.move3[1].userClick();
    // The focus pad's channel is off in this step: its pad is disabled.
    wing.Ch_Function[21].userClick();
    // The XY pad pressed up and to the left of its centre.
    wing.userMouseDown(toolkit::MouseButton::Left, 11300, 6200);
    wing.userMouseUp(toolkit::MouseButton::Left, 11300, 6200);
    ok = rig.save(wing, program.file("chases-moving.png")) && ok;

    // The editor on the "Blue" button of the first pad, then on the wide
    // zoom range.
    Fixture_Prop& editor = desk.window<Fixture_Prop>();
    s.Current_Move = 0;
    s.Current_Button = 5;
    editor.load();
    editor.remote();
    editor.show();
    ok = rig.save(editor, program.file("fixture-prop.png")) && ok;
    editor.Function_Sel.userSelect(2);
    editor.move3[1].userClick();
    ok = rig.save(editor, program.file("fixture-prop-range.png")) && ok;
  }
  return program.exitCode(ok);
}
