// Renders the patch editor (pages 0 and 12) and the channel properties
// window offscreen through the renderer and saves them as PNG files in the
// folder given (default: the working folder), so a person can look at them.
// Fails on a Qt warning.
#include <QRegularExpression>
#include <string>

#include "files/channel_names.h"
#include "files/editpatchlist.h"
#include "snapshot_rig.h"

int main(int argc, char** argv) {
  using namespace velorix;
  testing::SnapshotProgram program(argc, argv);
  if (!program.ready()) return 1;
  // The offscreen platform cannot raise a window; that is all it says.
  program.warnings().ignore(QRegularExpression("does not support raise"));
  bool ok = true;
  {
    // The renderer shows only the two windows of the pictures.
    testing::SnapshotRig rig({.today = [] { return std::string("01/02/2026"); }, .followEveryWindow = false});
    Desk& desk = rig.desk;
    DeskState& s = desk.state();
    s.Patch_File = "/home/show/gala.pat";
    s.Patch_Table[40] = 5;
    s.Patch_Table[100] = 5;
    s.Patch_Table[500] = 12;

    editpatchlist& editor = desk.editpatchlist();
    rig.renderer.watch(editor);
    editor.show();
    ok = rig.save(editor, program.file("editpatchlist-page0.png")) && ok;
    editor.Patch_Page = 12;
    editor.redraw();
    ok = rig.save(editor, program.file("editpatchlist-page12.png")) && ok;

    s.Edit_Channel = 4;
    s.Channel_Info[1][4] = "Front wash";
    s.Channel_Info[2][4] = "Fron";
    s.Channel_Info[3][4] = "33023";
    Channel_Names& props = desk.Channel_Names();
    rig.renderer.watch(props);
    props.show();
    props.Slider1.setValue(80);
    ok = rig.save(props, program.file("channel-properties.png")) && ok;
  }
  return program.exitCode(ok);
}
