// Renders the port setup window for each device choice to PNG files,
// offscreen, for a person to look at. Argument: the folder for the files
// (default: the working folder). Fails on a Qt warning.
#include "desk/hoofdblad.h"
#include "output/portsetup.h"
#include "snapshot_rig.h"

int main(int argc, char** argv) {
  using namespace velorix;
  testing::SnapshotProgram program(argc, argv);
  if (!program.ready()) return 1;
  bool ok = true;
  {
    testing::SnapshotRig rig({.fakeDevices = true});
    Desk& desk = rig.desk;

    const char* const names[] = {"none", "parallel", "oki", "usb", "interface"};
    for (int device = 0; device < 5; ++device) {
      Portsetup& w = desk.Portsetup();
      w.show();
      w.Combo1.userSelect(device);
      if (device == 1) w.HScroll1.userDrag(120);
      ok = rig.save(w, program.file(QString("portsetup_%1.png").arg(names[device]))) && ok;
      w.Command2.userClick();
      desk.collectGarbage();
    }
    rig.fakes.usb.setDriverFound(false);
    Portsetup& w = desk.Portsetup();
    w.show();
    w.Combo1.userSelect(3);
    ok = rig.save(w, program.file("portsetup_usb_no_driver.png")) && ok;
    ok = rig.save(desk.Hoofdblad(), program.file("main_desk_usb_no_driver.png")) && ok;
  }
  return program.exitCode(ok);
}
