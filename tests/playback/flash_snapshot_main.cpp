// Renders the playback wing with a flash button held and the flash-button
// editor to PNG files, offscreen, for a person to look at. Argument: the
// folder for the files (default: the working folder). Fails on a Qt warning.
#include <QRegularExpression>

#include "desk/hoofdblad.h"
#include "playback/flash_buts.h"
#include "playback/playdesk.h"
#include "snapshot_rig.h"

int main(int argc, char** argv) {
  using namespace velorix;
  testing::SnapshotProgram program(argc, argv);
  if (!program.ready()) return 1;
  // The offscreen platform cannot raise a window; that is all it says.
  program.warnings().ignore(QRegularExpression("does not support raise"));
  bool ok = true;
  {
    testing::SnapshotRig rig;
    Desk& desk = rig.desk;
    Playdesk& wing = desk.Playdesk();

    // Three buttons named and coloured through the editor, as an operator would.
    wing.flash_buttons.userClick();
    flash_buts& editor = desk.window<flash_buts>();
    editor.F_Name[0].userReplace("Blinder");
    editor.F_Name[1].userReplace("Strobe");
    editor.F_Name[3].userReplace("Façade");
    editor.Level[1].userReplace("180");
    editor.F1[1].userReplace("5");
    editor.F1[2].userReplace("6");
    editor.F2[1].userReplace("12");
    rig.dialogs.queueColour(rgb(255, 200, 0));
    editor.Picture1[0].userClick();
    rig.dialogs.queueColour(rgb(0, 0, 160));
    editor.Picture1[1].userClick();
    rig.dialogs.queueColour(rgb(0, 160, 0));
    editor.Picture1[3].userClick();
    ok = rig.save(editor, program.file("flash_editor.png")) && ok;
    editor.OK.userClick();
    desk.collectGarbage();

    // Button 1 held: "ON", its indicator red, its channels at full.
    wing.show();
    wing.Flash[0].userMouseDown(toolkit::MouseButton::Left, 10, 10);
    desk.Hoofdblad().Timer1_Timer();
    ok = rig.save(wing, program.file("playdesk_flash_held.png")) && ok;
    wing.Flash[0].userMouseUp(toolkit::MouseButton::Left, 10, 10);
  }
  return program.exitCode(ok);
}
