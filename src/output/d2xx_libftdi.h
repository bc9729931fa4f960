#pragma once
// The USB interface through libftdi: the first FTDI adapter (vendor 0x0403,
// product 0x6001). Each driver call maps to its libftdi call; writes are
// submitted asynchronously and their completion is polled without waiting.
// The open detaches the kernel's serial driver (ftdi_sio) from the adapter,
// and the close gives the adapter back to it. A failed open is told apart
// (no adapter, no permission on its device file, in use by another
// program, the kernel driver would not let go) from what the machine shows of the adapter, not from
// libftdi's return codes alone, which differ between its versions.
#include <memory>

#include "output/d2xx_driver.h"

namespace velorix {

// What is known of an adapter that libftdi could not open.
struct UsbOpenFacts {
  int nodeError = 0;         // errno of the adapter's device file for reading and writing, 0: it may be opened
  int kernelDriver = -1;     // 1: a kernel driver holds the adapter's interface, 0: none, -1: not known
  bool claimFailed = false;  // libftdi opened the adapter but could not claim its interface
};
// The driver status of such an open.
FtStatus usbOpenFailure(const UsbOpenFacts& facts);

// True when the build has libftdi.
bool libftdiAvailable();
// The libftdi backend, or a MissingD2xxDriver in a build without libftdi.
std::unique_ptr<D2xxDriver> makeLibftdiDriver();

}  // namespace velorix
