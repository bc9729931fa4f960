// The main desk's "Device Diagnostics..." item of the Setup menu.
#include "app/desk.h"
#include "desk/hoofdblad.h"
#include "output/device_diagnostics_window.h"

namespace velorix {

void Hoofdblad::device_diagnostics_Click() { desk().window<Device_Diagnostics>().show(); }

}  // namespace velorix
