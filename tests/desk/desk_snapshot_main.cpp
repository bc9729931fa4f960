// Renders the main desk with a submix recalled and the output monitor on
// its first and last bank to PNG files, offscreen, for a person to look at.
// Argument: the folder for the files (default: the working folder). Fails
// on a Qt warning.
#include <cstdint>

#include "desk/hoofdblad.h"
#include "desk/realout.h"
#include "playback/playdesk.h"
#include "snapshot_rig.h"

int main(int argc, char** argv) {
  using namespace velorix;
  testing::SnapshotProgram program(argc, argv);
  if (!program.ready()) return 1;
  bool ok = true;
  {
    testing::SnapshotRig rig;
    Desk& desk = rig.desk;

    // Submix 3, "Stage left", stored from a fan of levels, then recalled.
    Hoofdblad& main = desk.Hoofdblad();
    main.Submix_Plus.userClick();
    main.Submix_Plus.userClick();
    main.Submix_Text.userReplace("Stage left");
    for (int c = 0; c < 32; ++c) main.Slider1[c].setValue(255 - (c * 8 + 7));
    main.Submix_Prog.userClick();
    main.Clearall.userClick();
    main.Submix_Recal.userClick();
    main.Submix.setValue(64);
    main.Timer1_Timer();
    ok = rig.save(main, program.file("main_desk_submix.png")) && ok;
    ok = rig.save(desk.Playdesk(), program.file("playdesk_submix.png")) && ok;

    // The monitor: channels on every address, bank 0, then the last bank.
    DeskState& s = desk.state();
    for (int a = 0; a < 512; ++a) s.Patch_Table[a] = static_cast<std::int16_t>(a % 32 + 1);
    main.Command22.userClick();
    main.Timer1_Timer();
    Realout& monitor = desk.Realout();
    ok = rig.save(monitor, program.file("realout_bank0.png")) && ok;
    for (int i = 0; i < 3; ++i) monitor.Pannel_Inc.userClick();
    main.Timer1_Timer();
    ok = rig.save(monitor, program.file("realout_bank3.png")) && ok;
  }
  return program.exitCode(ok);
}
