// With the network output on, the output tick still makes no allocation:
// the hand-over is a copy into the mailbox. (The sender's own work happens
// outside the counted ticks.)
#include <gtest/gtest.h>

#include "allocation_counter.h"
#include "desk/hoofdblad.h"
#include "network_rig.h"

namespace velorix::testing {
namespace {

TEST(NetworkTickAllocation, TheTickHandsOverWithoutAllocating) {
  TempFolder tmp;
  NetworkRig rig(tmp.path() / "settings");
  rig.output.apply({true, 7});
  for (int a = 0; a < 512; ++a) rig.desk.state().Patch_Table[a] = static_cast<std::int16_t>(a % 33 + 1);
  Hoofdblad& main = rig.desk.Hoofdblad();
  main.Timer1_Timer();
  rig.output.stepSender(0);  // anything made on first use is made now
  for (int device = 0; device <= 4; ++device) {
    rig.desk.state().Output_Device = static_cast<std::int16_t>(device);
    const long before = allocationCount();
    for (int i = 0; i < 10; ++i) main.Timer1_Timer();
    EXPECT_EQ(allocationCount() - before, 0) << "device " << device;
  }
  rig.output.stepSender(70'000'000);
  EXPECT_EQ(rig.ola->frames(7), 2);
}

}  // namespace
}  // namespace velorix::testing
