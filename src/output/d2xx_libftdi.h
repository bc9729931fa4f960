#pragma once
// The USB interface through libftdi: the first FTDI adapter (vendor 0x0403,
// product 0x6001). Each driver call maps to its libftdi call; writes are
// submitted asynchronously and their completion is polled without waiting.
#include <memory>

#include "output/d2xx_driver.h"

namespace velorix {

// True when the build has libftdi.
bool libftdiAvailable();
// The libftdi backend, or a MissingD2xxDriver in a build without libftdi.
std::unique_ptr<D2xxDriver> makeLibftdiDriver();

}  // namespace velorix
