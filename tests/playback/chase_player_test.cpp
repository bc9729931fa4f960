// The chase players' computing steps on a bare desk state: starting a
// chase, the step tick with its three channel functions, and the chase
// mixer's fades and crossfade.
#include <gtest/gtest.h>

#include <vector>

#include "base/desk_state.h"
#include "chase_player_vars.h"

namespace velorix::testing {
namespace {

// Chase 3 (index 2): three steps of one second on chase channel 0 (levels
// 10, 20, 30), every channel in step mode, as after start-up.
class ChasePlayerTest : public ::testing::Test {
 protected:
  DeskState st;
  PlayerVars p;

  void SetUp() override {
    for (int c = 0; c < 25; ++c) {
      st.Chase_Channel_Map[c] = static_cast<std::int16_t>(c);
      for (int s = 0; s <= 16; ++s)
        for (int h = 0; h <= 32; ++h) st.Chase_Functions[c][s][h] = 2;
    }
    for (int s = 0; s <= 16; ++s)
      for (int h = 0; h <= 32; ++h) st.Step_Time[s][h] = st.Step_Fade[s][h] = 1;
    st.Chase_Steps[2] = 3;
    st.Chase_Loop[2] = true;
    for (int s = 1; s <= 3; ++s) st.Chase_Levels[0][s][2] = 10 * s;
    p.chase = 2;
  }

  std::vector<int> shownSteps(int ticks) {
    std::vector<int> shown;
    for (int i = 0; i < ticks; ++i) {
      if (chasePlayerStep(st, p.ref()).ended) break;
      shown.push_back(p.step);
    }
    return shown;
  }
};

TEST_F(ChasePlayerTest, ALoopingChaseGoesRoundAndOneThatDoesNotEndsBeforeItsLastStep) {
  startChasePlayer(st, p.ref());
  EXPECT_EQ(shownSteps(5), (std::vector<int>{1, 2, 3, 1, 2}));

  st.Chase_Loop[2] = false;
  p.step = p.nextStep = 1;
  p.levels[0] = 0;
  EXPECT_EQ(shownSteps(5), (std::vector<int>{1, 2}));
  // Ended when step 3 would be shown: the levels stay those of step 2.
  EXPECT_EQ(p.step, 3);
  EXPECT_EQ(p.nextStep, 1);
  EXPECT_EQ(p.levels[0], 20);
}

TEST_F(ChasePlayerTest, StartingGoesBackToStepOneUnlessTheChaseLoopsFromAStepItHas) {
  struct StartCase {
    const char* name;
    bool loops;
    std::int16_t nextStep;
    std::int16_t expectedNext;
  };
  const StartCase cases[] = {
      {"not looping: step 1", false, 3, 1},
      {"looping: where the player stood", true, 3, 3},
      {"looping, the player holds no step (a fresh player)", true, 0, 1},
      {"looping, a step past the chase's last", true, 7, 1},
  };
  for (const StartCase& c : cases) {
    SCOPED_TRACE(c.name);
    st.Chase_Loop[2] = c.loops;
    p.nextStep = c.nextStep;
    p.levels.fill(99);
    startChasePlayer(st, p.ref());
    EXPECT_EQ(p.nextStep, c.expectedNext);
    EXPECT_EQ(p.levels[5], 0);
  }
}

TEST_F(ChasePlayerTest, EachChannelFollowsItsFunctionInTheStepAfterTheShownOne) {
  // Shown step 1, next step 2; the channel's level in step 1 is 40, in step 2 240.
  struct FunctionCase {
    const char* name;
    int function;   // in step 2
    double fade;    // Step_Fade of step 1
    double level, increment;
  };
  const FunctionCase cases[] = {
      {"fade: from step 1's level, 20 a tick over 1 s", 1, 1, 40, 20},
      {"fade over 2.5 s", 1, 2.5, 40, 8},
      {"fade of no time: step 2's level at once", 1, 0, 240, 0},
      {"step: step 1's level", 2, 1, 40, 0},
      {"any other function steps too", 7, 1, 40, 0},
      {"off: left where it was", 0, 1, 77, 0},
  };
  for (const FunctionCase& c : cases) {
    SCOPED_TRACE(c.name);
    st.Chase_Levels[4][1][2] = 40;
    st.Chase_Levels[4][2][2] = 240;
    st.Chase_Functions[4][2][2] = static_cast<std::int16_t>(c.function);
    st.Step_Fade[1][2] = c.fade;
    p.nextStep = 1;
    p.levels[4] = 77;
    p.increments[4] = 5;
    const PlayerStep step = chasePlayerStep(st, p.ref());
    EXPECT_FALSE(step.ended);
    EXPECT_DOUBLE_EQ(p.levels[4], c.level);
    EXPECT_DOUBLE_EQ(p.increments[4], c.increment);
  }
}

TEST_F(ChasePlayerTest, TheStepTimerRunsForTheShownStepsTime) {
  struct TimeCase {
    double seconds;
    int interval;
  };
  // nearest(T x 1000 + 1), halves to even; never below 1 ms.
  const TimeCase cases[] = {{1, 1001}, {0.25, 251}, {0.0005, 2}, {0.0015, 2}, {0, 1}, {-2, 1}, {100, 100001}};
  for (const TimeCase& c : cases) {
    SCOPED_TRACE(c.seconds);
    st.Step_Time[1][2] = c.seconds;
    p.nextStep = 1;
    EXPECT_EQ(chasePlayerStep(st, p.ref()).interval, c.interval);
  }
}

TEST_F(ChasePlayerTest, AFadeTakesAnEleventhIncrementAndPassesItsTarget) {
  // Channel 1: 0 in step 1, 255 in step 2, fading over 1 s.
  st.Chase_Levels[1][2][2] = 255;
  st.Chase_Functions[1][2][2] = 1;
  startChasePlayer(st, p.ref());
  chasePlayerStep(st, p.ref());
  PlayerVars idle;
  std::vector<int> out;
  for (int t = 0; t < 12; ++t) {
    chaseMixerTick(st, p.ref(), idle.ref(), {.chaseLevel = 255});
    out.push_back(st.Run_Chase_Output[1]);
  }
  EXPECT_EQ(out, (std::vector<int>{26, 51, 76, 102, 128, 153, 178, 204, 230, 255, 280, 280}));
  EXPECT_NEAR(p.elapsed, 1.1, 1e-9);
}

TEST_F(ChasePlayerTest, TheMixerCrossfadesTheTwoPlayersDuringATake) {
  // Both players at 200 on chase channel 0; B runs chase 5.
  PlayerVars b;
  b.chase = 5;
  p.levels[0] = 200;
  b.levels[0] = 200;
  st.Chase_Channel_Map[3] = 9;
  p.levels[3] = 100;  // player A only, on desk channel 10
  struct MixCase {
    const char* name;
    ChaseMixInputs in;
    int channel0, channel9;
  };
  const MixCase cases[] = {
      {"no take: under the chase fader", {.chaseLevel = 128}, 100, 50},
      {"half way, the outgoing at full: 100.4 against 99.6",
       {.chaseLevel = 255, .takeInProgress = true, .fadePosition = 128, .outgoingChaseFader = 0, .aLive = true},
       100, 50},
      {"early in the take, the outgoing was at 128",
       {.chaseLevel = 255, .takeInProgress = true, .fadePosition = 64, .outgoingChaseFader = 127, .aLive = true},
       75, 25},
      {"B live: A is the one fading out",
       {.chaseLevel = 255, .takeInProgress = true, .fadePosition = 64, .outgoingChaseFader = 0, .aLive = false},
       150, 75},
  };
  for (const MixCase& c : cases) {
    SCOPED_TRACE(c.name);
    p.elapsed = b.elapsed = 5;  // past the fades: no increments
    chaseMixerTick(st, p.ref(), b.ref(), c.in);
    EXPECT_EQ(st.Run_Chase_Output[0], c.channel0);
    EXPECT_EQ(st.Run_Chase_Output[9], c.channel9);
  }
}

TEST_F(ChasePlayerTest, APlayerWithoutAChaseOrAChannelMappedNowhereSendsNothing) {
  PlayerVars b;
  p.chase = kNoChase;
  p.levels[0] = 200;
  b.chase = 4;
  b.levels[1] = 90;
  st.Chase_Channel_Map[1] = 40;  // a damaged map
  st.Run_Chase_Output.fill(7);
  chaseMixerTick(st, p.ref(), b.ref(), {.chaseLevel = 255});
  for (int d = 0; d < 32; ++d) EXPECT_EQ(st.Run_Chase_Output[d], 0) << d;

  // Clearing a chase's channels touches only the channels it drives.
  st.Run_Chase_Output.fill(7);
  for (int c = 0; c < kPlayerChannels; ++c) st.Chase_Channel_Map[c] = static_cast<std::int16_t>(c);
  clearMappedChaseOutput(st);
  EXPECT_EQ(st.Run_Chase_Output[23], 0);
  EXPECT_EQ(st.Run_Chase_Output[24], 7);
}

}  // namespace
}  // namespace velorix::testing
