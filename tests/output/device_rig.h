#pragma once
// The desk rig, started, whose device layers drive the fakes; the USB fake's
// wire runs on the same virtual time.
#include "desk_rig.h"
#include "output/device_output.h"
#include "output/opendmx.h"
#include "output/portsetup.h"

namespace velorix::testing {

struct DeviceRig : DeskRig {
  DeviceRig() : DeskRig({.today = nullptr, .fakeDevices = true, .systemInfo = false}) {}
  opendmx& usb() { return *desk.dmxOutput().usbLayer(); }
  std::size_t messages() const { return dialogs.messages().size(); }
};

}  // namespace velorix::testing
