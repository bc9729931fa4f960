#pragma once
// The machine's own device backends for the desk program: the parallel port
// through ppdev, the OKI library through dlopen (its file name set by the
// build) and the USB interface through libftdi (a missing driver in a build
// without it). The program passes backends() to its Platform.
#include <memory>

#include "output/d2xx_driver.h"
#include "output/dmx_output.h"
#include "output/oki_library.h"
#include "output/parallel_port.h"

namespace velorix {

class SystemDevices {
 public:
  SystemDevices();
  SystemDevices(const SystemDevices&) = delete;
  SystemDevices& operator=(const SystemDevices&) = delete;

  DeviceBackends backends() { return DeviceBackends{parallel_, oki_, *usb_}; }

 private:
  PpdevPort parallel_;
  DlopenOkiLibrary oki_;
  std::unique_ptr<D2xxDriver> usb_;
};

}  // namespace velorix
