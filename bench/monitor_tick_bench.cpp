// The output tick with the output monitor open: all 512 addresses patched,
// and the chase wing's table alternating so that every one of the bank's
// 144 bars changes on every tick (the worst case), or nothing changes (the
// usual case of a still stage). Reports the time and the heap allocations
// per tick; both must stay as small as the tick without the monitor.
#include <benchmark/benchmark.h>

#include "allocation_counter.h"
#include "app/desk.h"
#include "desk/hoofdblad.h"
#include "desk/realout.h"
#include "output/dmx_output.h"
#include "toolkit/dialogs.h"
#include "toolkit/timer_host.h"

namespace velorix {
namespace {

struct MonitorDesk {
  toolkit::VirtualTimerHost timers;
  toolkit::ScriptedDialogs dialogs;
  RecordingDmxOutput output;
  Desk desk{Platform{.timers = timers, .dialogs = dialogs, .today = {}, .systemInfo = nullptr, .output = &output}};

  MonitorDesk() {
    desk.start();
    DeskState& s = desk.state();
    for (int a = 0; a < 512; ++a) s.Patch_Table[a] = static_cast<std::int16_t>(a % 32 + 1);
    s.Output_Device = 3;  // the recording device: the step is a call, no transfer
    desk.Realout().show();
    desk.Hoofdblad().Timer1_Timer();
  }
  // Two frames in which every desk channel, and so every address, differs.
  void setFrame(bool odd) {
    for (int c = 0; c < 32; ++c) desk.state().Chase_Output[c] = odd ? 255 - c : c + 1;
  }
};

void tick(benchmark::State& state, bool everyBarChanges) {
  MonitorDesk m;
  Hoofdblad& main = m.desk.Hoofdblad();
  Realout& monitor = m.desk.Realout();
  for (int bank = 0; bank < state.range(0); ++bank) monitor.Pannel_Inc.userClick();
  m.setFrame(false);
  main.Timer1_Timer();
  bool odd = false;
  const long before = testing::allocationCount();
  for (auto _ : state) {
    if (everyBarChanges) m.setFrame(odd = !odd);
    main.Timer1_Timer();
    benchmark::DoNotOptimize(monitor.ProgBar1[0].Value());
    benchmark::ClobberMemory();
  }
  const long made = testing::allocationCount() - before;
  state.counters["allocs_per_tick"] =
      benchmark::Counter(static_cast<double>(made) / static_cast<double>(state.iterations()));
}

void BM_TickMonitorEveryBarChanges(benchmark::State& state) { tick(state, true); }
void BM_TickMonitorNothingChanges(benchmark::State& state) { tick(state, false); }

// The argument is the bank shown (3: only 80 bars are in use).
BENCHMARK(BM_TickMonitorEveryBarChanges)->Arg(0)->Arg(3);
BENCHMARK(BM_TickMonitorNothingChanges)->Arg(0);

}  // namespace
}  // namespace velorix

BENCHMARK_MAIN();
