// The output tick runs every 40..70 ms for as long as the program runs: it
// must not allocate, whatever the sources and the mode.
#include <gtest/gtest.h>

#include "allocation_counter.h"
#include "desk_rig.h"

namespace velorix::testing {
namespace {

TEST(TickAllocation, NoModeNorDeviceAllocates) {
  DeskRig rig;
  for (int c = 0; c < 32; ++c) rig.main().Slider1[c].setValue(c * 7);
  for (int a = 0; a < 512; ++a) rig.st.Patch_Table[a] = static_cast<std::int16_t>(a % 33 + 1);
  for (auto& row : rig.st.Submix_Levels) row.fill(180);
  rig.main().Submix.setValue(20);
  rig.st.Current_Submix = 3;
  rig.st.Chase_Output.fill(60);
  rig.st.Screen_Output.fill(70);
  rig.st.Run_Chase_Output.fill(80);
  rig.st.Flash_Output.fill(90);
  rig.main().Timer1_Timer();  // anything made on first use is made now

  for (bool run : {false, true}) {
    for (int device = 0; device <= 4; ++device) {
      SCOPED_TRACE(::testing::Message() << "run mode " << run << ", device " << device);
      rig.st.Run_Mode = run;
      rig.st.Output_Device = static_cast<std::int16_t>(device);
      const long before = allocationCount();
      for (int i = 0; i < 10; ++i) rig.main().Timer1_Timer();
      EXPECT_EQ(allocationCount() - before, 0);
    }
  }
}

}  // namespace
}  // namespace velorix::testing
