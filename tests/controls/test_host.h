#pragma once
// A shown window to host custom controls in tests.
#include "toolkit/dialogs.h"
#include "toolkit/timer_host.h"
#include "toolkit/window.h"

namespace velorix::controls::testing {

struct TestHost {
  toolkit::VirtualTimerHost timers;
  toolkit::ScriptedDialogs dialogs;
  toolkit::Environment env{timers, dialogs};
  toolkit::Window window{env, "Host", "Host"};
};

}  // namespace velorix::controls::testing
