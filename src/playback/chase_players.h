#pragma once
// The wing's two chase players as computing steps: starting a chase, one step
// tick, and one tick of the chase mixer that fades both players into
// Run_Chase_Output. They work on the desk's chase tables and the player's own
// variables and read no control; the wing's handlers run the timers and the
// indicators around them.
#include <array>
#include <cstdint>

namespace velorix {

struct DeskState;

constexpr int kPlayerChannels = 24;  // chase channels 0..23 the players run
constexpr int kNoChase = 32;

// One player's variables as the wing keeps them (player A: Run_Chase, A_Step,
// A_Next_Step, Player_Levels(0, c), ...; player B: B_Chase, B_Step, ...).
struct ChasePlayerRef {
  std::int16_t& chase;  // 0..31, 32 none
  std::int16_t& step;   // shown step
  std::int16_t& nextStep;
  std::array<double, kPlayerChannels>& levels;
  std::array<double, kPlayerChannels>& increments;
  double& elapsed;  // fade seconds elapsed in the shown step
};

// A chase number that names one of the 32 chases a player can run.
constexpr bool isChase(int h) { return h >= 0 && h < kNoChase; }

// The player's chase starts: a chase that does not loop goes back to step 1,
// a looping one carries on from the step the player holds (step 1 when it
// holds none of the chase's steps); every level goes to 0.
void startChasePlayer(const DeskState& state, ChasePlayerRef player);

struct PlayerStep {
  bool ended = false;  // a chase that does not loop has run out of steps
  int interval = 0;    // the step timer's interval for the step now shown, ms
};

// The step timer's tick: the next step is shown, and each chase channel's
// level and per-tick increment are set from its function in the step after
// it. A chase that does not loop ends when its last step would be shown,
// leaving the levels as they are.
PlayerStep chasePlayerStep(const DeskState& state, ChasePlayerRef player);

// What the chase mixer reads besides the tables.
struct ChaseMixInputs {
  int chaseLevel = 0;             // level of the wing's chase fader
  bool takeInProgress = false;    // Crossfade_Armed or Crossfade_Active
  double fadePosition = 0;        // Fade_Position
  int outgoingChaseFader = 0;     // Outgoing_Chase_Fader (a slider value)
  bool aLive = true;              // A_Live
};

// The 100 ms chase mixer tick: fades each player's levels on by their
// increments while the shown step's fade lasts, and merges both players into
// Run_Chase_Output (highest wins), the live one under the chase fader and,
// during a take, the outgoing one fading out with the take.
void chaseMixerTick(DeskState& state, ChasePlayerRef a, ChasePlayerRef b, const ChaseMixInputs& in);

// Run_Chase_Output of the desk channel each chase channel 0..23 drives
// goes to 0 (a chase switched off, a screen without one recalled).
void clearMappedChaseOutput(DeskState& state);

}  // namespace velorix
