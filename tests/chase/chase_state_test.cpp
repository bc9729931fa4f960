// The chase wing's state functions, without a window: the step edits, the
// runner's step set-up and fade tick, the timer and bar arithmetic, the
// channel functions and the Global Lock.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <vector>

#include "base/desk_state.h"
#include "chase/channel_functions.h"
#include "chase/chase_runner.h"
#include "chase/chase_steps.h"

namespace velorix::chase {
namespace {

// A chase of `steps` steps whose step k has level 10 k + n on channel n,
// function (k + n) % 3, duration k and fade-in k / 10, pad position k.
void numberedChase(DeskState& s, int c, int steps) {
  s.Chase_Steps[c] = static_cast<std::int16_t>(steps);
  for (int k = 0; k <= kLastStep; ++k) {
    for (int n = 0; n < 25; ++n) {
      s.Chase_Levels[n][k][c] = 10 * k + n;
      s.Chase_Functions[n][k][c] = static_cast<std::int16_t>((k + n) % 3);
    }
    s.Step_Time[k][c] = k;
    s.Step_Fade[k][c] = k / 10.0;
    for (int m = 0; m < 6; ++m) s.Step_Moves[m][k][c] = static_cast<std::int16_t>(k);
  }
}

// Which old step each slot 0..16 of the chase holds now (by its level on
// channel 0), -1 for a slot whose levels were emptied.
std::vector<int> slots(const DeskState& s, int c) {
  std::vector<int> out;
  for (int k = 0; k <= kLastStep; ++k) {
    const int level = s.Chase_Levels[0][k][c];
    out.push_back(level == 0 && k != 0 ? -1 : level / 10);
  }
  return out;
}

TEST(StepEdits, InsertAndRemoveMoveTheStepsAfterTheCurrentOne) {
  struct Case {
    const char* what;
    bool insert;
    int steps, step;
    bool done;
    int stepsAfter;
    std::vector<int> slots;
  };
  const std::vector<Case> cases = {
      {"insert on step 3 of 5", true, 5, 3, true, 6,
       {0, 1, 2, 3, -1, 4, 5, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}},
      {"insert on the last of 15", true, 15, 15, true, 16,
       {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, -1}},
      {"insert on the first of 1", true, 1, 1, true, 2,
       {0, 1, -1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}},
      {"insert into 16 steps", true, 16, 4, false, 16,
       {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}},
      {"remove step 2 of 5", false, 5, 2, true, 4,
       {0, 1, 3, 4, 5, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}},
      {"remove the last of 16", false, 16, 16, true, 15,
       {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}},
      {"remove the first of 16", false, 16, 1, true, 15,
       {0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 16}},
      {"remove from 1 step", false, 1, 1, false, 1,
       {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.what);
    DeskState s;
    numberedChase(s, 7, t.steps);
    const bool done = t.insert ? insertStep(s, 7, t.step) : removeStep(s, 7, t.step);
    EXPECT_EQ(done, t.done);
    EXPECT_EQ(s.Chase_Steps[7], t.stepsAfter);
    EXPECT_EQ(slots(s, 7), t.slots);
    // The pad positions never move; the other chases are untouched.
    for (int k = 0; k <= kLastStep; ++k) EXPECT_EQ(s.Step_Moves[0][k][7], k);
    EXPECT_EQ(s.Chase_Levels[0][3][6], 0);
  }
}

TEST(StepEdits, TheInsertedStepKeepsTheFunctionsAndTimesOfTheSlot) {
  DeskState s;
  numberedChase(s, 0, 5);
  ASSERT_TRUE(insertStep(s, 0, 3));
  // Step 4 was moved to 5; its copy left behind keeps functions and times.
  for (int n = 0; n < kChannels; ++n) {
    EXPECT_EQ(s.Chase_Levels[n][4][0], 0);
    EXPECT_EQ(s.Chase_Functions[n][4][0], (4 + n) % 3);
    EXPECT_EQ(s.Chase_Levels[n][5][0], 40 + n);
  }
  // Only chase channels 0..23 are steps' content; channel 24 stays.
  EXPECT_EQ(s.Chase_Levels[24][4][0], 64);
  EXPECT_EQ(s.Step_Time[4][0], 4);
  EXPECT_EQ(s.Step_Fade[4][0], 0.4);
  EXPECT_EQ(s.Step_Time[6][0], 5);
}

TEST(StepEdits, CopyAndPaste) {
  DeskState s;
  numberedChase(s, 2, 16);
  const CopiedStep copied = copyStep(s, 2, 16);
  pasteStep(s, 31, 1, copied);
  for (int n = 0; n < kChannels; ++n) {
    EXPECT_EQ(s.Chase_Levels[n][1][31], 160 + n);
    EXPECT_EQ(s.Chase_Functions[n][1][31], (16 + n) % 3);
  }
  EXPECT_EQ(s.Step_Time[1][31], 16);
  EXPECT_EQ(s.Step_Fade[1][31], 1.6);
  EXPECT_EQ(s.Step_Moves[0][1][31], 0);
  // Paste before any Copy: level 0, off, fade-in 0, duration 0.
  pasteStep(s, 2, 5, CopiedStep{});
  EXPECT_EQ(s.Chase_Levels[3][5][2], 0);
  EXPECT_EQ(s.Chase_Functions[3][5][2], kOff);
  EXPECT_EQ(s.Step_Time[5][2], 0);
  EXPECT_EQ(s.Step_Fade[5][2], 0);
  // Outside the tables nothing is read or written.
  EXPECT_EQ(copyStep(s, 33, 1).Copied_Time, 0);
  pasteStep(s, 2, 17, copied);
  EXPECT_FALSE(insertStep(s, -1, 1));
}

TEST(StepSetUp, EachFunction) {
  struct Case {
    const char* what;
    std::int16_t function;
    int previous, target;
    double fade, levelBefore;
    double level, increment;
  };
  const Case cases[] = {
      {"off holds the running level", kOff, 40, 200, 1, 77, 77, 0},
      {"F starts from the previous step", kFade, 40, 200, 1, 77, 40, 16},
      {"F over half a second", kFade, 0, 255, 0.5, 0, 0, 51},
      {"F going down", kFade, 255, 0, 1, 0, 255, -25.5},
      {"F with no fade window", kFade, 0, 100, 0, 5, 0, 0},
      {"S jumps", kStep, 40, 200, 1, 77, 200, 0},
      {"a code that is no function steps", 9, 40, 200, 1, 77, 200, 0},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.what);
    DeskState s;
    s.Chase_Levels[3][1][4] = t.previous;
    s.Chase_Levels[3][2][4] = t.target;
    s.Chase_Functions[3][2][4] = t.function;
    s.Step_Fade[2][4] = t.fade;
    RunState run;
    run.Fade_Level[3] = t.levelBefore;
    run.Fade_Increment[3] = 99;
    setUpStep(s, 4, 2, 1, run);
    EXPECT_EQ(run.Fade_Level[3], t.level);
    EXPECT_EQ(run.Fade_Increment[3], t.increment);
  }
}

// The fade tick by tick: the output of desk channel 0 from a fade of one
// chase channel from 0 to `target` in 1 s inside a step of 2 s.
std::vector<int> fadeOutputs(int target, int masterValue, int ticks) {
  DeskState s;
  s.Chase_Channel_Map[0] = 0;
  s.Chase_Functions[0][2][0] = kFade;
  s.Chase_Levels[0][2][0] = target;
  s.Step_Fade[2][0] = 1;
  s.Step_Time[2][0] = 2;
  RunState run;
  setUpStep(s, 0, 2, 1, run);
  std::vector<int> out;
  FadeTick tick;
  for (int i = 0; i < ticks; ++i) {
    fadeTick(s, 0, 2, masterValue, run, tick);
    out.push_back(s.Chase_Output[0]);
  }
  return out;
}

TEST(FadeTick, FadesTickByTickWithTheRounding) {
  // Ten additions of 0.1 stay below 1 s: 11 ticks in the window, then dark.
  EXPECT_EQ(fadeOutputs(100, 0, 13), (std::vector<int>{10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 0, 0}));
  // 25.5 a tick: halves go to the even neighbour; 280.5 is held at 255.
  EXPECT_EQ(fadeOutputs(255, 0, 12), (std::vector<int>{26, 51, 76, 102, 128, 153, 178, 204, 230, 255, 255, 0}));
  // Under the master at level 128: x 128 / 255.
  EXPECT_EQ(fadeOutputs(100, 127, 3), (std::vector<int>{5, 10, 15}));
  // The master at the bottom sends only zeros.
  EXPECT_EQ(fadeOutputs(255, 255, 3), (std::vector<int>{0, 0, 0}));
}

TEST(FadeTick, MergesByTheHighestAndShowsEachChannelsDeskChannel) {
  DeskState s;
  for (int n = 0; n < kChannels; ++n) s.Chase_Channel_Map[n] = static_cast<std::int16_t>(n);
  s.Chase_Channel_Map[1] = 0;
  s.Chase_Channel_Map[2] = 0;
  s.Chase_Channel_Map[5] = 40;  // outside the desk: skipped
  s.Chase_Channel_Map[6] = -1;
  s.Step_Fade[1][3] = 1;
  s.Step_Time[1][3] = 1;
  s.Chase_Output[20] = 99;  // cleared on every tick
  RunState run;
  run.Fade_Level[0] = 100;
  run.Fade_Level[1] = 200;
  run.Fade_Level[2] = 150;
  run.Fade_Level[3] = -40;
  run.Fade_Level[4] = 1e300;
  run.Fade_Level[5] = 255;
  FadeTick tick;
  fadeTick(s, 3, 1, 0, run, tick);
  EXPECT_TRUE(tick.inWindow);
  EXPECT_EQ(s.Chase_Output[0], 200);
  EXPECT_EQ(tick.shown[0], 100);
  EXPECT_EQ(tick.shown[1], 200);
  EXPECT_EQ(tick.shown[2], 200);
  EXPECT_EQ(s.Chase_Output[3], 0);
  EXPECT_EQ(s.Chase_Output[4], 255);
  EXPECT_EQ(s.Chase_Output[20], 0);
  EXPECT_EQ(tick.shown[5], 0);
  EXPECT_EQ(run.Fade_Elapsed, 0.1);
  EXPECT_EQ(tick.fadeBar, 10);  // 1 + 10 / 1.1
  EXPECT_EQ(tick.stepBar, 10);
}

TEST(FadeTick, OutsideTheWindowOnlyTheStepGoesOn) {
  DeskState s;
  s.Step_Fade[1][0] = 0;
  s.Step_Time[1][0] = 2;
  RunState run;
  run.Fade_Level[0] = 50;
  run.Fade_Increment[0] = 5;
  s.Chase_Output[0] = 50;
  FadeTick tick;
  fadeTick(s, 0, 1, 0, run, tick);
  EXPECT_FALSE(tick.inWindow);
  EXPECT_EQ(s.Chase_Output[0], 0);
  EXPECT_EQ(run.Fade_Level[0], 50);
  EXPECT_EQ(run.Fade_Elapsed, 0);
  EXPECT_EQ(run.Step_Elapsed, 0.1);
  EXPECT_EQ(tick.fadeBar, 1);
  EXPECT_EQ(tick.stepBar, 6);  // 1 + 10 / 2.1
}

TEST(RunnerArithmetic, StepIntervalsBarsTintsAndTheMaster) {
  const std::pair<double, int> intervals[] = {
      {1, 1001},        {0.5, 501},   {240, 240001},  {0, 1},       {0.0015, 2},  // 2.5 goes to 2
      {0.0025, 4},      {-3, 1},      {1e12, INT_MAX}, {std::numeric_limits<double>::quiet_NaN(), 1},
  };
  for (const auto& [seconds, ms] : intervals) EXPECT_EQ(stepInterval(seconds), ms) << seconds;

  EXPECT_EQ(progress(0, 1), 1);
  EXPECT_EQ(progress(0.5, 0.5), 84);
  EXPECT_EQ(progress(1.0999999999999999, 1), 101);
  EXPECT_EQ(progress(1, -0.1), 101);  // a division by zero from a file's time
  EXPECT_EQ(progress(1, -5), 1);

  EXPECT_EQ(levelTint(0), colours::kWhite);
  EXPECT_EQ(levelTint(255), colours::kRed);
  EXPECT_EQ(levelTint(100), rgb(255, 155, 155));
  EXPECT_EQ(levelTint(-5), colours::kWhite);
  EXPECT_EQ(levelTint(1000), colours::kRed);

  EXPECT_EQ(scaledOutput(255, 0), 255);
  EXPECT_EQ(scaledOutput(255, 127), 128);
  EXPECT_EQ(scaledOutput(100, 127), 50);
  EXPECT_EQ(scaledOutput(200, 255), 0);
}

TEST(ChannelFunctions, CycleLooksAndGlobalLock) {
  EXPECT_EQ(nextFunction(kOff), kFade);
  EXPECT_EQ(nextFunction(kFade), kStep);
  EXPECT_EQ(nextFunction(kStep), kOff);
  EXPECT_FALSE(nextFunction(3));
  EXPECT_FALSE(nextFunction(-1));
  EXPECT_STREQ(functionLook(kOff)->caption, "off");
  EXPECT_EQ(functionLook(kOff)->colour, colours::kButtonFace);
  EXPECT_STREQ(functionLook(kFade)->caption, "F");
  EXPECT_EQ(functionLook(kFade)->colour, colours::kGreen);
  EXPECT_STREQ(functionLook(kStep)->caption, "S");
  EXPECT_EQ(functionLook(kStep)->colour, colours::kYellow);
  EXPECT_FALSE(functionLook(5));

  DeskState s;
  s.Chase_Steps[1] = 5;
  for (auto& steps : s.Chase_Functions[4])
    for (auto& f : steps) f = kStep;
  giveFunction(s, 1, 2, 4, kOff, false);
  EXPECT_EQ(s.Chase_Functions[4][2][1], kOff);
  EXPECT_EQ(s.Chase_Functions[4][3][1], kStep);
  // The lock writes every slot 0..Chase_Steps, slot 0 included.
  giveFunction(s, 1, 2, 4, kFade, true);
  for (int k = 0; k <= 5; ++k) EXPECT_EQ(s.Chase_Functions[4][k][1], kFade) << k;
  EXPECT_EQ(s.Chase_Functions[4][6][1], kStep);
  EXPECT_EQ(s.Chase_Functions[4][2][0], kStep);
  // A step count past the tables locks no further than step 16.
  s.Chase_Steps[1] = 300;
  giveFunction(s, 1, 2, 4, kOff, true);
  EXPECT_EQ(s.Chase_Functions[4][16][1], kOff);
}

}  // namespace
}  // namespace velorix::chase
