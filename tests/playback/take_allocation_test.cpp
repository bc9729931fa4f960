// A timed take runs for seconds on four timers (the output tick, the take
// timer, the chase mixer and a step timer per player): none of them may
// allocate while the take crossfades both chase players.
#include <gtest/gtest.h>

#include <string>

#include "allocation_counter.h"
#include "app/desk.h"
#include "desk_rig.h"
#include "take_show.h"

namespace velorix::testing {
namespace {

TEST(TakeAllocation, NoTimerOfATakeAllocates) {
  DeskRig rig;
  Desk& desk = rig.desk;
  toolkit::VirtualTimerHost& timers = rig.timers;
  recordTakeShow(desk);
  startTimedTake(desk);
  timers.advance(1000);  // anything made on first use is made now
  ASSERT_TRUE(desk.state().Crossfade_Active);
  // Both players step: the outgoing chase fades out as the incoming one rises.
  ASSERT_TRUE(desk.Playdesk().Timer1.running());
  ASSERT_TRUE(desk.Playdesk().Timer4.running());

  const long before = allocationCount();
  // Output ticks, take ticks, mixer ticks and step ticks, mid-take.
  timers.advance(5000);
  EXPECT_EQ(allocationCount() - before, 0);
  EXPECT_TRUE(desk.state().Crossfade_Active);
  EXPECT_GT(desk.Playdesk().Fade_Position, 70);
}

}  // namespace
}  // namespace velorix::testing
