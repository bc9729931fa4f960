// The playback mix runs on every fader move and every take tick: it must
// not allocate, in either branch.
#include <gtest/gtest.h>

#include "allocation_counter.h"
#include "wing_rig.h"

namespace velorix::testing {
namespace {

TEST(MixAllocation, NeitherBranchAllocates) {
  WingRig rig;
  rig.wing.show();
  for (auto& row : rig.st.Submix_Levels) row.fill(200);
  rig.wing.Update_Screen_Output();

  for (bool take : {false, true}) {
    SCOPED_TRACE(take ? "during a take" : "outside a take");
    rig.st.Crossfade_Armed = take ? -1 : 0;
    rig.wing.Fade_Position = 100;
    rig.wing.Fade_Target = 2;
    const long before = allocationCount();
    rig.wing.Update_Screen_Output();
    EXPECT_EQ(allocationCount() - before, 0);
  }
}

}  // namespace
}  // namespace velorix::testing
