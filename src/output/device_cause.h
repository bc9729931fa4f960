#pragma once
// Why an output device is silent, as its backend finds out when it cannot
// open or use the device. The device diagnosis turns a cause into the line
// the operator reads (device_diagnosis.h).
#include <cstdint>
#include <string>

namespace velorix {

enum class DeviceCause : std::uint8_t {
  NoDevice,          // nothing there: the adapter is not plugged in, no such port
  PermissionDenied,  // the device file is there, but this user may not open it
  Busy,              // another program has the device
  KernelDriver,      // the kernel's own driver kept the device (USB serial driver)
  LibraryMissing,    // the driver or vendor library is not installed
  NotResponding,     // the device was opened, or the library found, but a call failed
};

// A cause with what the backend knows beside it (the device file, the
// system's words), "" when it knows nothing more.
struct DeviceFault {
  DeviceCause cause = DeviceCause::NotResponding;
  std::string detail;
};

}  // namespace velorix
