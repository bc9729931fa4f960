// The playback mix runs on every fader move and every take tick: it must
// not allocate, in either branch.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "wing_rig.h"

namespace {
std::atomic<long> allocations{0};
}

void* operator new(std::size_t n) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t n) { return operator new(n); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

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
    const long before = allocations.load();
    rig.wing.Update_Screen_Output();
    EXPECT_EQ(allocations.load() - before, 0);
  }
}

}  // namespace
}  // namespace velorix::testing
