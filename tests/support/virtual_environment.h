#pragma once
// What a window of the toolkit runs on in a test: time that moves only when
// the test says (the virtual timer host) and dialogs answered from a script
// that keep what they showed. The desk rig (desk_rig.h) builds a whole desk
// on the same two.
#include "toolkit/dialogs.h"
#include "toolkit/environment.h"
#include "toolkit/timer_host.h"

namespace velorix::testing {

struct VirtualEnvironment {
  toolkit::VirtualTimerHost timers;
  toolkit::ScriptedDialogs dialogs;
  toolkit::Environment env{timers, dialogs};
};

}  // namespace velorix::testing
