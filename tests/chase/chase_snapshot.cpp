// Renders the chase wing offscreen to PNG files for a person to look at: a
// step with mixed functions (off, F, S) and tints, and the same chase while
// it runs (bars part way, the faders down, the indicators lit by the fade).
// Argument: the folder for the files (default: the working folder). Fails
// on a Qt warning.
#include <QRegularExpression>
#include <string>

#include "chase/chases.h"
#include "desk/hoofdblad.h"
#include "snapshot_rig.h"

int main(int argc, char** argv) {
  using namespace velorix;
  testing::SnapshotProgram program(argc, argv);
  if (!program.ready()) return 1;
  program.warnings().ignore(QRegularExpression("does not support raise"));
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
  return program.exitCode(ok);
}
