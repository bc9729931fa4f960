/*
 * Builds the OKI and USB backends that the machine's devices hold.
 */
#include "output/system_devices.h"

#include "output/d2xx_libftdi.h"

namespace velorix {

SystemDevices::SystemDevices() : oki_(okiLibraryFileName()), usb_(makeLibftdiDriver()) {}

}  // namespace velorix
