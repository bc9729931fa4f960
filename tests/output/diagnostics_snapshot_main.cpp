// Renders the device diagnostics window to PNG files, offscreen, for a
// person to look at: fresh, and with a device of each kind silent for a
// cause or working. Argument: the folder for the files (default: the
// working folder). Fails on a Qt warning.
#include "desk/hoofdblad.h"
#include "output/device_diagnostics_window.h"
#include "output/opendmx.h"
#include "snapshot_rig.h"

int main(int argc, char** argv) {
  using namespace velorix;
  testing::SnapshotProgram program(argc, argv);
  if (!program.ready()) return 1;
  bool ok = true;
  {
    testing::SnapshotRig rig({.fakeDevices = true});
    Desk& desk = rig.desk;
    Device_Diagnostics& w = desk.window<Device_Diagnostics>();
    w.show();
    ok = rig.save(w, program.file("device_diagnostics_fresh.png")) && ok;

    DeskState& s = desk.state();
    const auto tick = [&] { desk.Hoofdblad().Timer1_Timer(); };
    // LPT1 working, LPT2 claimed by another program.
    s.Output_Device = 1;
    tick();
    rig.fakes.parallel.failWith(DeviceCause::Busy);
    s.Port_Address = 632;
    tick();
    // The OKI library missing.
    rig.fakes.oki.setPresent(false);
    s.Output_Device = 2;
    tick();
    // The USB adapter without the udev rule.
    rig.fakes.usb.failOpenWith(FtStatus::NoPermission);
    s.Output_Device = 3;
    desk.dmxOutput().usbLayer()->USB_Get_Status(1);
    tick();
    ok = rig.save(w, program.file("device_diagnostics_silent.png")) && ok;
  }
  return program.exitCode(ok);
}
