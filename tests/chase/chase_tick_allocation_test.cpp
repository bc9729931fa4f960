// A running chase ticks every 100 ms and the output tick every 40..70 ms
// for as long as the show runs: neither may allocate, nor may the step
// changes between them.
#include <gtest/gtest.h>

#include "allocation_counter.h"
#include "app/desk.h"
#include "desk_rig.h"
#include "chase/chases.h"
#include "desk/hoofdblad.h"

namespace velorix::testing {
namespace {

TEST(ChaseTickAllocation, RunningChaseAndOutputTickAllocateNothing) {
  DeskRig rig;
  Desk& desk = rig.desk;
  toolkit::VirtualTimerHost& timers = rig.timers;
  DeskState& s = desk.state();
  // Three steps of 0.3 s: every function, two channels on one desk channel,
  // the master part way down.
  s.Chase_Steps[0] = 3;
  for (int st = 0; st <= 3; ++st) {
    s.Step_Time[st][0] = 0.3;
    s.Step_Fade[st][0] = 0.2;
    for (int n = 0; n < 24; ++n) {
      s.Chase_Functions[n][st][0] = static_cast<std::int16_t>((n + st) % 3);
      s.Chase_Levels[n][st][0] = (n * 13 + st * 90) % 256;
    }
  }
  s.Chase_Channel_Map[1] = 0;
  Chases& wing = desk.window<Chases>();
  wing.show();
  wing.Slider2.setValue(40);
  wing.Chase_Go_Button.userClick();
  timers.advance(1000);  // anything made on first use is made now

  const long before = allocationCount();
  timers.advance(5000);
  EXPECT_EQ(allocationCount() - before, 0);
  EXPECT_EQ(s.Chase_Running, -1);
}

}  // namespace
}  // namespace velorix::testing
