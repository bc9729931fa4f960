// With the output monitor open, the tick also moves its 144 bars: still no
// allocation, even when every bar changes on every tick.
#include <gtest/gtest.h>

#include "allocation_counter.h"
#include "desk/realout.h"
#include "desk_rig.h"

namespace velorix::testing {
namespace {

TEST(MonitorTickAllocation, EveryBarChangingOnEveryTick) {
  DeskRig rig;
  for (int a = 0; a < 512; ++a) rig.st.Patch_Table[a] = static_cast<std::int16_t>(a % 32 + 1);
  rig.desk.Realout().show();
  Realout& monitor = rig.desk.Realout();
  rig.main().Timer1_Timer();

  for (int bank = 0; bank <= 3; ++bank) {
    SCOPED_TRACE(::testing::Message() << "bank " << bank);
    const int firstChannel = bank * 144 % 32;  // the channel of the bank's bar 0
    long made = 0;
    for (int i = 0; i < 10; ++i) {
      // Every channel moves, so every bar of the bank moves (setting the
      // faders writes their value boxes, so only the tick is counted).
      const bool up = i % 2 == 0;
      for (int c = 0; c < 32; ++c) setLevel(rig.main().Slider1[c], up ? 255 - c : c + 1);
      const long before = allocationCount();
      rig.main().Timer1_Timer();
      made += allocationCount() - before;
      ASSERT_EQ(monitor.ProgBar1[0].Value(), up ? 255 - firstChannel : firstChannel + 1);
    }
    EXPECT_EQ(made, 0);
    monitor.Pannel_Inc.userClick();
  }
}

}  // namespace
}  // namespace velorix::testing
