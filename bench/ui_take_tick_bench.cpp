// What one tick of the take timer costs the user-interface thread in the Qt
// program with the main desk and the playback wing shown: the tick itself
// (the lever, and through it the playback mix), the binders marking their
// widgets dirty, and the repaint of what changed. Runs on the offscreen
// platform (unless QT_QPA_PLATFORM names another).
//
//   BM_UiTakeTick            a 20 s take between two screens that take each
//                            other for ever: the lever moves on every tick,
//                            and every 252nd tick completes the take (the 32
//                            main desk faders, the 12 submix faders and the
//                            masters move, a new take starts)
//   BM_UiTakeTickCompleting  screens with no fade time: every tick completes
//                            a take, so everything moves on every tick
// Each iteration is one call of the take timer's handler, then the event
// loop's pending work (the update requests: the paint of the changed widgets).
// The /0 variants leave the event loop alone: the handler and the binders
// only, the paint left out. BM_TakeTickHeadless is the handler alone, no
// window rendered (argument: the fade time, 20 s or 0).
#include <benchmark/benchmark.h>

#include <QApplication>

#include "playback/playdesk.h"
#include "snapshot_rig.h"
#include "take_show.h"

namespace velorix {
namespace {

void run(benchmark::State& state, int fadeSeconds, bool rendered = true) {
  const bool paint = rendered && state.range(0) != 0;
  // The main desk and the wing are shown, rendered unless asked otherwise.
  testing::SnapshotRig rig(testing::SnapshotRig::Options{.followEveryWindow = rendered});
  testing::recordTakeShow(rig.desk, {.fadeSeconds = fadeSeconds, .autoNext = true});
  testing::startTimedTake(rig.desk);
  Playdesk& wing = rig.desk.Playdesk();
  QApplication::processEvents();
  long completed = 0;
  for (auto _ : state) {
    const int target = wing.Fade_Target;
    wing.Timer2_Timer();
    if (paint) QApplication::processEvents();
    if (wing.Fade_Target != target) ++completed;
  }
  state.counters["takes_completed"] = static_cast<double>(completed);
}

void BM_UiTakeTick(benchmark::State& state) { run(state, 20); }
void BM_UiTakeTickCompleting(benchmark::State& state) { run(state, 0); }
void BM_TakeTickHeadless(benchmark::State& state) { run(state, static_cast<int>(state.range(0)), false); }

BENCHMARK(BM_UiTakeTick)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UiTakeTickCompleting)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TakeTickHeadless)->Arg(20)->Arg(0)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace velorix

int main(int argc, char** argv) {
  velorix::testing::OffscreenApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
