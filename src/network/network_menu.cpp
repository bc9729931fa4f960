// The main desk's "Network Output..." item of the Setup menu.
#include "app/desk.h"
#include "desk/hoofdblad.h"
#include "network/network_output_window.h"

namespace velorix {

void Hoofdblad::network_output_Click() { desk().window<Network_Output>().show(); }

}  // namespace velorix
