// The output tick with the network output on: every source active, all 512
// addresses patched, the frame handed to the OLA sender's mailbox on every
// tick (the sender is stepped outside the timed loop). Reports the time per
// tick and the heap allocations per tick; BM_HandOver is the hand-over alone.
#include <benchmark/benchmark.h>

#include "allocation_counter.h"
#include "app/desk.h"
#include "base/user_settings.h"
#include "desk/hoofdblad.h"
#include "network/fake_ola.h"
#include "network/network_hand_over.h"
#include "network/ola_output.h"
#include "output/dmx_output.h"
#include "playback/playdesk.h"
#include "toolkit/dialogs.h"
#include "toolkit/timer_host.h"

namespace velorix {
namespace {

struct NetworkDesk {
  toolkit::VirtualTimerHost timers;
  toolkit::ScriptedDialogs dialogs;
  RecordingDmxOutput output;
  UserSettings settings;
  network::FakeOlaBackend* ola = new network::FakeOlaBackend;
  network::OlaOutput network{std::unique_ptr<network::OlaBackend>(ola)};
  Desk desk{Platform{.timers = timers, .dialogs = dialogs, .today = {}, .systemInfo = nullptr, .output = &output,
                     .settings = &settings, .network = &network}};

  explicit NetworkDesk(bool on) {
    desk.start();
    DeskState& s = desk.state();
    Hoofdblad& main = desk.Hoofdblad();
    for (int c = 0; c < 32; ++c) main.Slider1[c].setValue((c * 37) % 256);
    desk.Playdesk().Main.setValue(20);
    for (int a = 0; a < 512; ++a) s.Patch_Table[a] = static_cast<std::int16_t>(a % 32 + 1);
    for (int c = 0; c < 32; ++c) {
      s.Chase_Output[c] = (c * 11) % 256;
      s.Screen_Output[c] = static_cast<std::int16_t>((c * 17) % 256);
      s.Flash_Output[c] = static_cast<std::int16_t>((c * 23) % 256);
    }
    s.Output_Device = 3;  // the recording device: the step is a call, no transfer
    network.apply({on, 1});
    main.Timer1_Timer();
    network.stepSender(0);
  }
};

void tick(benchmark::State& state, bool on) {
  NetworkDesk d(on);
  Hoofdblad& main = d.desk.Hoofdblad();
  const long before = testing::allocationCount();
  for (auto _ : state) {
    main.Timer1_Timer();
    benchmark::DoNotOptimize(d.desk.state().DMX_Out.data());
    benchmark::ClobberMemory();
  }
  const long made = testing::allocationCount() - before;
  state.counters["allocs_per_tick"] =
      benchmark::Counter(static_cast<double>(made) / static_cast<double>(state.iterations()));
  d.network.stepSender(1);
  if (on && d.ola->frames() != 2) state.SkipWithError("the sender did not get the frame");
}

void BM_OutputTickNetworkOn(benchmark::State& state) { tick(state, true); }
void BM_OutputTickNetworkOff(benchmark::State& state) { tick(state, false); }

void BM_HandOver(benchmark::State& state) {
  NetworkDesk d(true);
  for (auto _ : state) {
    handOverToNetwork(d.desk, 70);
    benchmark::ClobberMemory();
  }
}

BENCHMARK(BM_OutputTickNetworkOn);
BENCHMARK(BM_OutputTickNetworkOff);
BENCHMARK(BM_HandOver);

}  // namespace
}  // namespace velorix

BENCHMARK_MAIN();
