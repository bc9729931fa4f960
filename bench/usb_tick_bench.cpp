// The output tick with the Open DMX USB interface, its driver taking the
// real wire time of a frame (break and 513 slots at 250 kbit/s, about 23 ms):
// the user-interface thread's time per tick, and the frames that reach the
// wire at the 40 ms interval the port setup sets. For comparison, the same
// with a driver whose writes wait for the wire, as a synchronous write would.
#include <benchmark/benchmark.h>

#include <chrono>
#include <thread>

#include "app/desk.h"
#include "desk/hoofdblad.h"
#include "output/dmx_output.h"
#include "output/fake_devices.h"
#include "output/opendmx.h"
#include "toolkit/dialogs.h"
#include "toolkit/timer_host.h"

namespace velorix {
namespace {

using Clock = std::chrono::steady_clock;

// 11 bits per slot at 250 000 bit/s.
constexpr double kSlotMs = 11.0 / 250.0;
constexpr auto kInterval = std::chrono::milliseconds(40);

// A driver whose writes return only when their bytes have left.
class WaitingDriver final : public D2xxDriver {
 public:
  explicit WaitingDriver(FakeD2xxDriver& wire) : wire_(wire) {}
  bool driverFound() const override { return true; }
  FtStatus FT_Open(int n, FtHandle* h) override { return wire_.FT_Open(n, h); }
  FtStatus FT_ResetDevice(FtHandle h) override { return wire_.FT_ResetDevice(h); }
  FtStatus FT_SetDivisor(FtHandle h, std::uint16_t d) override { return wire_.FT_SetDivisor(h, d); }
  FtStatus FT_SetDataCharacteristics(FtHandle h, std::uint8_t w, std::uint8_t s, std::uint8_t p) override {
    return wire_.FT_SetDataCharacteristics(h, w, s, p);
  }
  FtStatus FT_SetFlowControl(FtHandle h, std::uint16_t f, std::uint8_t x, std::uint8_t y) override {
    return wire_.FT_SetFlowControl(h, f, x, y);
  }
  FtStatus FT_ClrRts(FtHandle h) override { return wire_.FT_ClrRts(h); }
  FtStatus FT_Purge(FtHandle h, std::uint32_t m) override { return wire_.FT_Purge(h, m); }
  FtStatus FT_SetBreakOn(FtHandle h) override { return wire_.FT_SetBreakOn(h); }
  FtStatus FT_SetBreakOff(FtHandle h) override { return wire_.FT_SetBreakOff(h); }
  FtStatus FT_Write(FtHandle h, const std::uint8_t* b, std::uint32_t n, std::uint32_t* w) override {
    const FtStatus s = wire_.FT_Write(h, b, n, w);
    while (wire_.writeReport(h).pending) std::this_thread::sleep_for(std::chrono::microseconds(200));
    return s;
  }
  WriteReport writeReport(FtHandle h) override { return wire_.writeReport(h); }
  FtStatus FT_Close(FtHandle h) override { return wire_.FT_Close(h); }

 private:
  FakeD2xxDriver& wire_;
};

struct UsbDesk {
  explicit UsbDesk(bool waiting) {
    fakes.usb.setWriteTime(0, kSlotMs);
    fakes.usb.setRecording(false);
    if (waiting) backends = std::make_unique<DeviceBackends>(DeviceBackends{fakes.parallel, fakes.oki, waitingDriver});
    desk = std::make_unique<Desk>(Platform{.timers = timers, .dialogs = dialogs, .today = {}, .systemInfo = nullptr,
                                           .output = nullptr, .devices = backends.get()});
    desk->start();
    desk->state().Output_Device = 3;
    desk->dmxOutput().usbLayer()->USB_Get_Status(1);
  }
  void tick() { desk->Hoofdblad().Timer1_Timer(); }

  toolkit::VirtualTimerHost timers;
  toolkit::ScriptedDialogs dialogs;
  FakeDevices fakes;
  WaitingDriver waitingDriver{fakes.usb};
  std::unique_ptr<DeviceBackends> backends = std::make_unique<DeviceBackends>(fakes.backends());
  std::unique_ptr<Desk> desk;
};

// Ticks at the 40 ms interval; the time counted is the tick's own.
void runAtInterval(benchmark::State& state, bool waiting) {
  UsbDesk d{waiting};
  Clock::time_point next = Clock::now();
  const Clock::time_point first = next;
  long ticks = 0;
  for (auto _ : state) {
    std::this_thread::sleep_until(next);
    const Clock::time_point start = Clock::now();
    d.tick();
    const Clock::time_point end = Clock::now();
    state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    next += kInterval;
    ++ticks;
  }
  // Let the last frame leave before counting.
  std::this_thread::sleep_for(std::chrono::milliseconds(30));
  d.fakes.usb.writeReport(d.desk->dmxOutput().usbLayer()->FT_Handle);
  const double seconds = std::chrono::duration<double>(Clock::now() - first).count();
  const opendmx& usb = *d.desk->dmxOutput().usbLayer();
  state.counters["ticks"] = static_cast<double>(ticks);
  state.counters["frames_sent"] = static_cast<double>(usb.framesSent());
  state.counters["frames_held_back"] = static_cast<double>(usb.framesHeldBack());
  state.counters["frames_on_wire"] = static_cast<double>(d.fakes.usb.framesDelivered());
  state.counters["frames_per_s"] = static_cast<double>(d.fakes.usb.framesDelivered()) / seconds;
  state.counters["breaks_into_frame"] = static_cast<double>(d.fakes.usb.breaksIntoFrame());
}

void BM_UsbTickAt40ms(benchmark::State& state) { runAtInterval(state, false); }
BENCHMARK(BM_UsbTickAt40ms)->UseManualTime()->Iterations(125)->Unit(benchmark::kMillisecond);

void BM_UsbTickAt40ms_WritesThatWait(benchmark::State& state) { runAtInterval(state, true); }
BENCHMARK(BM_UsbTickAt40ms_WritesThatWait)->UseManualTime()->Iterations(50)->Unit(benchmark::kMillisecond);

// Back to back, faster than the wire: most ticks find the line busy.
void BM_UsbTickBackToBack(benchmark::State& state) {
  UsbDesk d{false};
  for (auto _ : state) d.tick();
  state.counters["frames_sent"] = static_cast<double>(d.desk->dmxOutput().usbLayer()->framesSent());
  state.counters["frames_held_back"] = static_cast<double>(d.desk->dmxOutput().usbLayer()->framesHeldBack());
}
BENCHMARK(BM_UsbTickBackToBack)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace velorix

BENCHMARK_MAIN();
