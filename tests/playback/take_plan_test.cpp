// The plan of a timed take and the take timer's tick, as computing steps:
// how long a take lasts in ticks for a fade time and an output interval,
// and where the lever stands on each tick.
#include <gtest/gtest.h>

#include "playback/take.h"

namespace velorix {
namespace {

// Ticks until the take completes, starting at `position`.
int ticksToComplete(const TakePlan& plan, double position = 0, bool leverUp = true) {
  int ticks = 0;
  while (ticks < 10000) {
    ++ticks;
    if (takeTick(true, position, plan.step, leverUp).complete) return ticks;
  }
  return -1;
}

struct PlanCase {
  const char* name;
  int fadeSeconds, outputMs;
  int interval;
  double ticks, step;
  int ticksToEnd;
};

TEST(TakePlan, FreshTakes) {
  const PlanCase cases[] = {
      {"20 s at 70 ms: 252 ticks of 78 ms", 20, 70, 78, 255, 1, 252},
      {"20 s at 75 ms: still 78 ms", 20, 75, 78, 255, 1, 252},
      {"240 s at 40 ms", 240, 40, 941, 255, 1, 252},
      {"5 s at 75 ms: on the output interval", 5, 75, 75, 5000.0 / 76, 255 / (5000.0 / 76), 66},
      {"1 s at 750 ms", 1, 750, 750, 1000.0 / 751, 255 / (1000.0 / 751), 2},
      {"no fade time: the first tick", 0, 70, 70, 0, 255, 1},
      {"a negative fade time from a file: the same", -4, 70, 70, 0, 255, 1},
  };
  for (const PlanCase& c : cases) {
    SCOPED_TRACE(c.name);
    const TakePlan plan = planTake(c.fadeSeconds, c.outputMs);
    EXPECT_EQ(plan.interval, c.interval);
    EXPECT_DOUBLE_EQ(plan.ticks, c.ticks);
    EXPECT_DOUBLE_EQ(plan.step, c.step);
    EXPECT_EQ(ticksToComplete(plan), c.ticksToEnd);
  }
}

TEST(TakePlan, ResumedTakes) {
  // On the long timer the remaining positions share the whole travel.
  TakePlan plan = planResume(20, 70, 105);
  EXPECT_EQ(plan.interval, 78);
  EXPECT_DOUBLE_EQ(plan.ticks, 150);
  EXPECT_DOUBLE_EQ(plan.step, 1.7);
  EXPECT_EQ(ticksToComplete(plan, 105), 87);

  // On the output interval it goes on at the pace of a fresh take: a take of
  // 66 ticks paused after 10 needs 56 more.
  const TakePlan fresh = planTake(5, 75);
  double position = 0;
  for (int i = 0; i < 10; ++i) takeTick(true, position, fresh.step, true);
  plan = planResume(5, 75, position);
  EXPECT_EQ(plan.interval, 75);
  EXPECT_DOUBLE_EQ(plan.step, fresh.step);
  EXPECT_EQ(ticksToComplete(plan, position), 56);

  // No fade time: the resumed take ends on its first tick.
  EXPECT_EQ(ticksToComplete(planResume(0, 70, 100), 100), 1);
}

TEST(TakeTick, TheLeverFollowsThePositionToTheEndItTravelsTo) {
  struct TickCase {
    const char* name;
    bool active;
    double position, step;
    bool leverUp;
    double positionAfter;
    int lever;
    bool complete;
  };
  const TickCase cases[] = {
      {"going up", true, 10, 1, true, 11, 244, false},
      {"going down", true, 10, 1, false, 11, 11, false},
      {"a fractional position is rounded, halves to even", true, 0, 2.5, false, 2.5, 2, false},
      {"paused: nothing moves, the lever shows where it is", false, 100, 1, true, 100, 155, false},
      {"252 completes", true, 251, 1, true, 252, 3, true},
      {"a step past the target stops there, the lever at its end", true, 251.9, 3.9, true, 255, 0, true},
      {"the same going down", true, 250, 191.5, false, 255, 255, true},
  };
  for (const TickCase& c : cases) {
    SCOPED_TRACE(c.name);
    double position = c.position;
    const TakeTick tick = takeTick(c.active, position, c.step, c.leverUp);
    EXPECT_DOUBLE_EQ(position, c.positionAfter);
    EXPECT_EQ(tick.lever, c.lever);
    EXPECT_EQ(tick.complete, c.complete);
  }
}

}  // namespace
}  // namespace velorix
