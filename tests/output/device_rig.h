#pragma once
// A started desk on virtual time whose device layers drive the fakes; the
// USB fake's wire runs on the same virtual time.
#include "app/desk.h"
#include "desk/hoofdblad.h"
#include "output/device_output.h"
#include "output/fake_devices.h"
#include "output/opendmx.h"
#include "output/portsetup.h"
#include "toolkit/dialogs.h"
#include "toolkit/timer_host.h"

namespace velorix::testing {

struct DeviceRig {
  toolkit::VirtualTimerHost timers;
  toolkit::ScriptedDialogs dialogs;
  FakeDevices fakes{[this] { return timers.now(); }};
  DeviceBackends backends = fakes.backends();
  Desk desk{Platform{.timers = timers, .dialogs = dialogs, .today = {}, .systemInfo = nullptr, .output = nullptr,
                     .devices = &backends}};
  DeskState& st = desk.state();

  DeviceRig() { desk.start(); }
  void tick() { desk.Hoofdblad().Timer1_Timer(); }
  opendmx& usb() { return *desk.dmxOutput().usbLayer(); }
  std::size_t messages() const { return dialogs.messages().size(); }
};

}  // namespace velorix::testing
