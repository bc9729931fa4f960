// The wing's two chase players: the 32 chase buttons, the switch of the
// live player at each take, the step timers of players A and B and the
// 100 ms chase mixer that fades both into Run_Chase_Output.
#include "playback/chase_players.h"

#include <algorithm>
#include <climits>

#include "app/desk.h"
#include "base/desk_state.h"
#include "common/colour.h"
#include "common/numbers.h"
#include "playback/playdesk.h"
#include "playback/screen_table.h"

namespace velorix {

namespace {

constexpr int kLastStep = 16;
constexpr double k255Squared = 65025.0;

// Steps are numbered 1..Chase_Steps; a count outside the table's 16 steps
// (a damaged file) is held to them.
int stepCount(const DeskState& st, int h) { return std::clamp<int>(st.Chase_Steps[h], 1, kLastStep); }
int stepIndex(int s) { return std::clamp(s, 0, kLastStep); }

bool isDeskChannel(int d) { return d >= 0 && d < 32; }

// The player's contribution to one desk channel, fading on while the shown
// step's fade lasts.
double fadeOn(const DeskState& st, ChasePlayerRef p, int c) {
  double& v = p.levels[c];
  if (p.elapsed < st.Step_Fade[stepIndex(p.step)][p.chase]) {
    v += p.increments[c];
  }
  return v;
}

void mergeLevel(DeskState& st, int d, double x) {
  if (st.Run_Chase_Output[d] < x)
    st.Run_Chase_Output[d] = static_cast<std::int16_t>(std::min<long long>(nearest(x), SHRT_MAX));
}

void growElapsed(const DeskState& st, ChasePlayerRef p) {
  if (!isChase(p.chase) && p.chase != kNoChase) return;
  if (p.elapsed < st.Step_Fade[stepIndex(p.step)][p.chase]) p.elapsed += 0.1;
}

}  // namespace

void startChasePlayer(const DeskState& st, ChasePlayerRef p) {
  const int h = p.chase;
  if (!isChase(h)) return;
  // A looping chase carries on where the player stood, as long as that is
  // one of its steps (a fresh player holds none; a chase switched to a
  // shorter one would show steps it does not have).
  if (!st.Chase_Loop[h] || p.nextStep < 1 || p.nextStep > stepCount(st, h)) {
    p.step = 1;
    p.nextStep = 1;
  }
  p.levels.fill(0);
}

PlayerStep chasePlayerStep(const DeskState& st, ChasePlayerRef p) {
  const int h = p.chase;
  if (!isChase(h)) return {.ended = true};
  p.step = p.nextStep;
  p.elapsed = 0;
  if (p.nextStep < stepCount(st, h)) {
    ++p.nextStep;
  } else if (st.Chase_Loop[h]) {
    p.nextStep = 1;
  } else {
    p.nextStep = 1;
    return {.ended = true};
  }
  const int s = stepIndex(p.step), n = stepIndex(p.nextStep);
  const double fade = st.Step_Fade[s][h];
  for (int c = 0; c < kPlayerChannels; ++c) {
    const int f = st.Chase_Functions[c][n][h];
    const double from = st.Chase_Levels[c][s][h], to = st.Chase_Levels[c][n][h];
    p.increments[c] = 0;
    if (f == 0) continue;  // off: the level stays where it is
    if (f == 1 && fade > 0) {
      p.levels[c] = from;
      p.increments[c] = (to - from) / (fade * 10);
    } else if (f == 1) {
      p.levels[c] = to;  // a fade of no time reaches the next level at once
    } else {
      p.levels[c] = from;
    }
  }
  const double ms = st.Step_Time[s][h] * 1000 + 1;
  return {.ended = false, .interval = static_cast<int>(std::clamp<double>(static_cast<double>(nearest(ms)), 1, INT_MAX))};
}

void chaseMixerTick(DeskState& st, ChasePlayerRef a, ChasePlayerRef b, const ChaseMixInputs& in) {
  st.Run_Chase_Output.fill(0);
  const bool aRuns = isChase(a.chase), bRuns = isChase(b.chase);
  // Under the chase fader, or during a take the live player rising with
  // Fade_Position and the other falling from the chase level it had.
  auto contribution = [&](bool live, double v) {
    if (!in.takeInProgress) return v * in.chaseLevel / 255;
    if (live) return in.fadePosition * in.chaseLevel * v / k255Squared;
    return (255 - in.fadePosition) * (255 - in.outgoingChaseFader) * v / k255Squared;
  };
  for (int c = 0; c < kPlayerChannels; ++c) {
    const int d = st.Chase_Channel_Map[c];
    if (!isDeskChannel(d)) continue;
    if (aRuns) mergeLevel(st, d, contribution(in.aLive, fadeOn(st, a, c)));
    if (bRuns) mergeLevel(st, d, contribution(!in.aLive, fadeOn(st, b, c)));
  }
  growElapsed(st, a);
  growElapsed(st, b);
}

void clearMappedChaseOutput(DeskState& st) {
  for (int c = 0; c < kPlayerChannels; ++c)
    if (const int d = st.Chase_Channel_Map[c]; isDeskChannel(d)) st.Run_Chase_Output[d] = 0;
}

// --- The wing's handlers ---------------------------------------------------------

ChasePlayerRef Playdesk::player(int p) {
  if (p == 0) return {state().Run_Chase, A_Step, A_Next_Step, Player_Levels[0], Player_Increments[0], A_Elapsed};
  return {B_Chase, B_Step, B_Next_Step, Player_Levels[1], Player_Increments[1], B_Elapsed};
}

ChaseMixInputs Playdesk::chaseMixInputs() const {
  const DeskState& st = state();
  return {.chaseLevel = levelOf(chase.value()),
          .takeInProgress = isTrue16(st.Crossfade_Armed) || st.Crossfade_Active,
          .fadePosition = Fade_Position,
          .outgoingChaseFader = Outgoing_Chase_Fader,
          .aLive = A_Live};
}

int Playdesk::liveChase() const { return A_Live ? state().Run_Chase : B_Chase; }

void Playdesk::setChaseIndicators(Colour c) {
  for (auto& indicator : Picture1) indicator.setBackColour(c);
}

void Playdesk::setChaseIndicator(int chase, Colour c) {
  if (isChase(chase)) Picture1[chase].setBackColour(c);
}

// The mixer keeps its 100 ms beat when it already runs.
void Playdesk::runChaseMixer() {
  if (!Timer3.timerEnabled()) Timer3.setTimerEnabled(true);
}

void Playdesk::startChase(int p) {
  ChasePlayerRef pl = player(p);
  startChasePlayer(state(), pl);
  setChaseIndicator(pl.chase, colours::kGreen);
  stepTick(p);
  stepTimer(p).setTimerEnabled(true);
}

void Playdesk::stepTick(int p) {
  DeskState& st = state();
  ChasePlayerRef pl = player(p);
  const PlayerStep step = chasePlayerStep(st, pl);
  if (!step.ended) {
    stepTimer(p).setInterval(step.interval);
    return;
  }
  stepTimer(p).setTimerEnabled(false);
  if (!stepTimer(1 - p).running()) {
    Timer3.setTimerEnabled(false);
    st.Run_Chase_Output.fill(0);
  }
  setChaseIndicator(pl.chase, colours::kYellow);
}

void Playdesk::Timer1_Timer() { stepTick(0); }
void Playdesk::Timer4_Timer() { stepTick(1); }
void Playdesk::Timer3_Timer() { chaseMixerTick(state(), player(0), player(1), chaseMixInputs()); }

void Playdesk::Command1_Click(int Index) {
  DeskState& st = state();
  if (isTrue16(st.Crossfade_Armed) || st.Crossfade_Active) return;
  setChaseIndicators(colours::kRed);
  Timer1.setTimerEnabled(false);
  Timer4.setTimerEnabled(false);
  if (st.Chase_Steps[Index] < 2) return;  // the players stay where they stopped
  setChaseIndicator(Index, colours::kGreen);
  const int live = A_Live ? 0 : 1;
  ChasePlayerRef pl = player(live);
  if (pl.chase == Index) {
    // The button of the chase the live player runs switches it off.
    pl.chase = kNoChase;
    Timer3.setTimerEnabled(false);
    setChaseIndicator(Index, colours::kRed);
    clearMappedChaseOutput(st);
    return;
  }
  pl.chase = static_cast<std::int16_t>(Index);
  startChase(live);
  runChaseMixer();
}

// The live player takes the screen's chase and starts it; a screen without
// one leaves the player idle and its channels dark.
void Playdesk::liveChaseFromScreen(int screen) {
  DeskState& st = state();
  const int live = A_Live ? 0 : 1;
  ChasePlayerRef pl = player(live);
  pl.chase = static_cast<std::int16_t>(screenChase(st, screen));
  if (!isChase(pl.chase)) {
    clearMappedChaseOutput(st);
    return;
  }
  startChase(live);
  runChaseMixer();
}

void Playdesk::Switch_Chase_Player() {
  DeskState& st = state();
  Timer1.setTimerEnabled(false);
  Timer4.setTimerEnabled(false);
  // The other player becomes live with the target screen's chase; the one
  // that was live goes on stepping and fades out with the take.
  A_Live = !A_Live;
  B_Live = !A_Live;
  const int live = A_Live ? 0 : 1;
  player(live).chase = static_cast<std::int16_t>(screenChase(st, Fade_Target));
  if (isChase(player(live).chase)) startChase(live);
  bool any = false;
  for (int p = 0; p < 2; ++p) {
    if (!isChase(player(p).chase)) continue;
    stepTimer(p).setTimerEnabled(true);
    any = true;
  }
  if (any) runChaseMixer();
}

// The end of a take: the outgoing player stops and goes dark; the live
// chase's indicator shows whether it still runs.
void Playdesk::endTakeChase() {
  DeskState& st = state();
  setChaseIndicators(colours::kRed);
  const int outgoing = A_Live ? 1 : 0;
  stepTimer(outgoing).setTimerEnabled(false);
  // Its increments go too, so an unfinished fade does not bring it back.
  player(outgoing).levels.fill(0);
  player(outgoing).increments.fill(0);
  const int live = 1 - outgoing;
  const int h = player(live).chase;
  if (!isChase(h)) {
    Timer3.setTimerEnabled(false);
    st.Run_Chase_Output.fill(0);
    return;
  }
  setChaseIndicator(h, stepTimer(live).running() ? colours::kGreen : colours::kYellow);
}

}  // namespace velorix
