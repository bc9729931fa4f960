// The output tick and the chase runner's fade tick with a chase running on
// the chase wing (24 channels fading into Chase_Output, the step timer
// moving the steps): the time per tick and the heap allocations per tick.
//
//   BM_OutputTickChaseRunning  one output tick after one fade tick
//   BM_ChaseRunSecond          one second of virtual time: 10 fade ticks,
//                              about 14 output ticks, a step change
#include <benchmark/benchmark.h>

#include "allocation_counter.h"
#include "app/desk.h"
#include "chase/chases.h"
#include "desk/hoofdblad.h"
#include "output/dmx_output.h"
#include "toolkit/dialogs.h"
#include "toolkit/timer_host.h"

namespace velorix {
namespace {

struct RunningChase {
  toolkit::VirtualTimerHost timers;
  toolkit::ScriptedDialogs dialogs;
  RecordingDmxOutput output;
  Desk desk{Platform{.timers = timers, .dialogs = dialogs, .today = {}, .systemInfo = nullptr, .output = &output}};
  Chases* wing = nullptr;

  RunningChase() {
    desk.start();
    DeskState& s = desk.state();
    for (int a = 0; a < 512; ++a) s.Patch_Table[a] = static_cast<std::int16_t>(a % 32 + 1);
    // Four steps of 1 s fading all 24 channels in 1 s, each to another fan.
    s.Chase_Steps[0] = 4;
    for (int st = 0; st <= 4; ++st)
      for (int n = 0; n < 24; ++n) {
        s.Chase_Functions[n][st][0] = 1;
        s.Chase_Levels[n][st][0] = (n * 11 + st * 70) % 256;
      }
    wing = &desk.window<Chases>();
    wing->show();
    wing->Chase_Go_Button.userClick();
    timers.advance(2000);  // anything made on first use is made now
  }
};

void BM_OutputTickChaseRunning(benchmark::State& state) {
  RunningChase r;
  Hoofdblad& main = r.desk.Hoofdblad();
  const long before = testing::allocationCount();
  for (auto _ : state) {
    if (r.wing->Run.Fade_Elapsed > 0.9) r.wing->Run.Fade_Elapsed = 0;
    r.wing->Timer2_Timer();
    main.Timer1_Timer();
    benchmark::DoNotOptimize(r.desk.state().DMX_Out.data());
  }
  state.counters["allocs_per_tick"] = benchmark::Counter(
      static_cast<double>(testing::allocationCount() - before) / static_cast<double>(state.iterations()));
}

void BM_ChaseRunSecond(benchmark::State& state) {
  RunningChase r;
  const long before = testing::allocationCount();
  for (auto _ : state) r.timers.advance(1000);
  state.counters["allocs_per_second"] = benchmark::Counter(
      static_cast<double>(testing::allocationCount() - before) / static_cast<double>(state.iterations()));
}

BENCHMARK(BM_OutputTickChaseRunning);
BENCHMARK(BM_ChaseRunSecond)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace velorix

BENCHMARK_MAIN();
