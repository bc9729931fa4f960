// The output tick with every source active: 32 faders, every contribution
// table filled, a submix selected under its master, all 512 addresses
// patched. Reports the time per tick and the heap allocations per tick.
// Also the output tick during a timed take with both chase players fading,
// and a whole output period of such a take (the take, mixer and step timers
// that fall in it included).
#include <benchmark/benchmark.h>

#include <string>

#include "allocation_counter.h"
#include "app/desk.h"
#include "desk/hoofdblad.h"
#include "desk/output_mixer.h"
#include "output/dmx_output.h"
#include "playback/playdesk.h"
#include "take_show.h"
#include "toolkit/dialogs.h"
#include "toolkit/timer_host.h"

namespace velorix {
namespace {

struct BusyDesk {
  toolkit::VirtualTimerHost timers;
  toolkit::ScriptedDialogs dialogs;
  RecordingDmxOutput output;
  Desk desk{Platform{.timers = timers, .dialogs = dialogs, .today = {}, .systemInfo = nullptr, .output = &output}};

  explicit BusyDesk(bool runMode) {
    desk.start();
    DeskState& s = desk.state();
    Hoofdblad& main = desk.Hoofdblad();
    for (int c = 0; c < 32; ++c) main.Slider1[c].setValue((c * 37) % 256);
    main.channels.setValue(30);
    main.Submix.setValue(40);
    desk.Playdesk().Main.setValue(20);
    desk.Playdesk().Preset.setValue(10);
    for (int a = 0; a < 512; ++a) s.Patch_Table[a] = static_cast<std::int16_t>(a % 32 + 1);
    for (int c = 0; c < 32; ++c) {
      for (int k = 0; k < 12; ++k) s.Submix_Levels[c][k] = (c * 13 + k * 29) % 256;
      s.Chase_Output[c] = (c * 11) % 256;
      s.Screen_Output[c] = static_cast<std::int16_t>((c * 17) % 256);
      s.Run_Chase_Output[c] = static_cast<std::int16_t>((c * 19) % 256);
      s.Flash_Output[c] = static_cast<std::int16_t>((c * 23) % 256);
    }
    s.Current_Submix = 5;
    s.Run_Mode = runMode;
    s.Output_Device = 3;  // the recording device: the step is a call, no transfer
    main.Timer1_Timer();
  }
};

void countAllocations(benchmark::State& state, long before) {
  const long made = testing::allocationCount() - before;
  state.counters["allocs_per_tick"] =
      benchmark::Counter(static_cast<double>(made) / static_cast<double>(state.iterations()));
}

void tick(benchmark::State& state, bool runMode) {
  BusyDesk b(runMode);
  Hoofdblad& main = b.desk.Hoofdblad();
  const long before = testing::allocationCount();
  for (auto _ : state) {
    main.Timer1_Timer();
    benchmark::DoNotOptimize(b.desk.state().DMX_Out.data());
    benchmark::ClobberMemory();
  }
  countAllocations(state, before);
}

void BM_OutputTick(benchmark::State& state) { tick(state, false); }
void BM_OutputTickRunMode(benchmark::State& state) { tick(state, true); }

// The arithmetic alone, without reading the controls or calling the device.
void BM_MixFrame(benchmark::State& state) {
  BusyDesk b(false);
  const MixerFaders f = readMixerFaders(b.desk);
  for (auto _ : state) {
    mixFrame(b.desk.state(), f);
    benchmark::DoNotOptimize(b.desk.state().DMX_Out.data());
    benchmark::ClobberMemory();
  }
}

// A desk in a timed take between two screens that take each other for ever.
struct TakingDesk {
  toolkit::VirtualTimerHost timers;
  toolkit::ScriptedDialogs dialogs;
  RecordingDmxOutput output;
  Desk desk{Platform{.timers = timers, .dialogs = dialogs, .today = {}, .systemInfo = nullptr, .output = &output}};

  TakingDesk() {
    desk.start();
    testing::recordTakeShow(desk);
    testing::startTimedTake(desk);
    timers.advance(1000);
  }
};

void BM_OutputTickDuringTake(benchmark::State& state) {
  TakingDesk t;
  Hoofdblad& main = t.desk.Hoofdblad();
  const long before = testing::allocationCount();
  for (auto _ : state) {
    main.Timer1_Timer();
    benchmark::DoNotOptimize(t.desk.state().DMX_Out.data());
    benchmark::ClobberMemory();
  }
  countAllocations(state, before);
}

// 70 ms of virtual time: the output tick and whatever take, mixer and step
// ticks fall in that period (a take completes every 252 take ticks).
void BM_OutputPeriodDuringTake(benchmark::State& state) {
  TakingDesk t;
  const long before = testing::allocationCount();
  for (auto _ : state) {
    t.timers.advance(Hoofdblad::kOutputInterval);
    benchmark::DoNotOptimize(t.desk.state().DMX_Out.data());
  }
  countAllocations(state, before);
}

BENCHMARK(BM_OutputTick);
BENCHMARK(BM_OutputTickRunMode);
BENCHMARK(BM_MixFrame);
BENCHMARK(BM_OutputTickDuringTake);
BENCHMARK(BM_OutputPeriodDuringTake);

}  // namespace
}  // namespace velorix

BENCHMARK_MAIN();
