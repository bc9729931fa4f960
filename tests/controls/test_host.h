#pragma once
// A shown window to host custom controls in tests.
#include "toolkit/window.h"
#include "virtual_environment.h"

namespace velorix::controls::testing {

struct TestHost : velorix::testing::VirtualEnvironment {
  toolkit::Window window{env, "Host", "Host"};
};

}  // namespace velorix::controls::testing
