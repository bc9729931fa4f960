#pragma once
// Fake device backends for the tests and the scenario runner: a parallel
// port that records its writes, a scriptable USB driver (found or missing,
// adapter plugged or not, any call failing, a set time per write) and a
// scriptable OKI library. Each records the calls made to it.
#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "output/d2xx_driver.h"
#include "output/dmx_output.h"
#include "output/oki_library.h"
#include "output/parallel_port.h"

namespace velorix {

class RecordingParallelPort final : public ParallelPort {
 public:
  struct Write {
    std::int16_t port;
    std::int16_t value;
    friend bool operator==(const Write&, const Write&) = default;
  };
  // Writes and pauses in their order (a pause has port -1 and the
  // iterations as its value).
  using Event = Write;

  RecordingParallelPort();

  // A port that cannot be opened says so with `problem`.
  void setAvailable(bool available, std::string problem = " Parallel port cannot be opened");
  // The port cannot be opened for `cause`, with the words and the fault
  // the machine's ppdev port gives for it; setAvailable(true) ends it.
  void failWith(DeviceCause cause);

  bool ready(std::int16_t baseAddress, std::string& problem) override;
  const DeviceFault& lastFault() const override { return fault_; }
  void Out32(std::int16_t portAddress, std::int16_t value) override;
  void pause(int iterations) override;
  void tickStarted() override;

  // The writes of the last tick, and with them the pauses.
  const std::vector<Write>& lastTick() const { return writes_; }
  const std::vector<Event>& lastTickEvents() const { return events_; }
  long totalWrites() const { return totalWrites_; }
  // How often ready() was asked.
  long readyAsked() const { return readyAsked_; }

 private:
  bool available_ = true;
  std::string problem_;
  bool scripted_ = false;  // failing for a cause of failWith
  DeviceCause cause_ = DeviceCause::NotResponding;
  DeviceFault fault_;
  std::vector<Write> writes_;
  std::vector<Event> events_;
  long totalWrites_ = 0;
  long readyAsked_ = 0;
};

class FakeOkiLibrary final : public OkiLibrary {
 public:
  // The library answers, or is missing (both calls fail).
  void setPresent(bool present) { present_ = present; }
  void failRead(bool fail) { failRead_ = fail; }
  void failWrite(bool fail) { failWrite_ = fail; }
  void failNothing() { failRead_ = failWrite_ = false; }

  std::int16_t Okdmx31Read(std::int16_t portAddress, std::int16_t unit, std::uint8_t* buffer) override;
  std::int16_t Okdmx31Write(std::int16_t portAddress, std::int16_t unit, const std::uint8_t* buffer) override;
  bool libraryFound() override { return present_; }

  // "Okdmx31Read(888,0)", "Okdmx31Write(888,0)", failed calls included.
  const std::vector<std::string>& calls() const { return calls_; }
  // What a successful read gives; the last frame written.
  std::array<std::uint8_t, 513> input{};
  const std::array<std::uint8_t, 513>& lastWritten() const { return lastWritten_; }

 private:
  bool present_ = true;
  bool failRead_ = false;
  bool failWrite_ = false;
  std::vector<std::string> calls_;
  std::array<std::uint8_t, 513> lastWritten_{};
};

// Behaves as an adapter does: FT_Open of an open adapter fails (busy);
// FT_Close and FT_ResetDevice of a handle never opened or already closed
// succeed with nothing to do; every call on an open handle fails while the
// adapter is unplugged (and, after it comes back, until the handle is
// closed); with the driver missing every call fails.
class FakeD2xxDriver final : public D2xxDriver {
 public:
  // Milliseconds on the clock the fake's wire runs by.
  using Clock = std::function<double()>;
  // The steady clock of the machine.
  static double steadyMs();

  explicit FakeD2xxDriver(Clock now = steadyMs);

  void setDriverFound(bool found) { driver_ = found; }
  // Unplugging fails the writes still on the wire and every later call on
  // the open handle.
  void setAdapterPresent(bool present);
  // `call` fails from now on: a name (FT_Purge) fails every form of the
  // call, a form with its arguments (FT_Purge(1), FT_Write(512)) only that.
  void failCall(std::string call);
  void failNothing() {
    failing_.clear();
    openFailure_ = FtStatus::Ok;
  }
  // FT_Open fails with `status` (NotFound, NoPermission, InUse,
  // KernelDriver...) from now on, as the machine's driver does for that
  // cause; failNothing() ends it.
  void failOpenWith(FtStatus status) { openFailure_ = status; }
  // A write is on the wire for perWriteMs + bytes * perByteMs after the
  // line is free; 0 and 0 (the start) complete every write at once.
  void setWriteTime(double perWriteMs, double perByteMs);
  // Keep the call log (on at the start; a long benchmark turns it off).
  void setRecording(bool on) { recording_ = on; }

  // The call names a failCall accepts.
  static bool knownCall(const std::string& name);

  bool driverFound() const override { return driver_; }
  FtStatus FT_Open(int deviceNumber, FtHandle* handle) override;
  FtStatus FT_ResetDevice(FtHandle handle) override;
  FtStatus FT_SetDivisor(FtHandle handle, std::uint16_t divisor) override;
  FtStatus FT_SetDataCharacteristics(FtHandle handle, std::uint8_t wordLength, std::uint8_t stopBits,
                                     std::uint8_t parity) override;
  FtStatus FT_SetFlowControl(FtHandle handle, std::uint16_t flowControl, std::uint8_t xon,
                             std::uint8_t xoff) override;
  FtStatus FT_ClrRts(FtHandle handle) override;
  FtStatus FT_Purge(FtHandle handle, std::uint32_t mask) override;
  FtStatus FT_SetBreakOn(FtHandle handle) override;
  FtStatus FT_SetBreakOff(FtHandle handle) override;
  FtStatus FT_Write(FtHandle handle, const std::uint8_t* bytes, std::uint32_t count, std::uint32_t* written) override;
  WriteReport writeReport(FtHandle handle) override;
  FtStatus FT_Close(FtHandle handle) override;

  // Every call so far in its printed form (FT_Open(0), FT_Write(512)...).
  const std::vector<std::string>& calls() const { return calls_; }
  long callCount() const { return callCount_; }
  // The bytes written after the last break (byte 0 the start code).
  const std::vector<std::uint8_t>& frame() const { return frame_; }
  // Data writes (more than one byte) that reached the wire.
  long framesDelivered() const { return framesDelivered_; }
  // Breaks set while a write was still on the wire (they cut a frame).
  long breaksIntoFrame() const { return breaksIntoFrame_; }
  bool adapterOpen() const { return open_; }

 private:
  struct OnTheWire {
    double end;
    int index;
    std::uint32_t bytes;
  };
  // Logs the call and applies the rules common to calls on an open handle.
  FtStatus enter(const char* name, const std::string& form, FtHandle handle);
  bool refused(const char* name, const std::string& form) const;
  bool isOpen(FtHandle h) const { return open_ && h == handle_; }
  // Writes whose time is up leave the wire.
  void advance();
  void log(std::string form);

  Clock now_;
  bool driver_ = true;
  bool adapter_ = true;
  bool open_ = false;
  bool stale_ = false;  // unplugged while open
  FtHandle handle_ = 0;
  FtHandle nextHandle_ = 1;
  std::set<std::string> failing_;
  FtStatus openFailure_ = FtStatus::Ok;
  double perWriteMs_ = 0, perByteMs_ = 0;
  bool recording_ = true;
  std::vector<std::string> calls_;
  long callCount_ = 0;
  std::vector<std::uint8_t> frame_;
  std::deque<OnTheWire> wire_;
  double lineFreeAt_ = 0;
  int taken_ = 0;
  int failedWrite_ = -1;
  long framesDelivered_ = 0;
  long breaksIntoFrame_ = 0;
};

// The three fakes together, as the runner and the tests use them.
struct FakeDevices {
  explicit FakeDevices(FakeD2xxDriver::Clock now = FakeD2xxDriver::steadyMs) : usb(std::move(now)) {}
  RecordingParallelPort parallel;
  FakeOkiLibrary oki;
  FakeD2xxDriver usb;
  DeviceBackends backends() { return DeviceBackends{parallel, oki, usb}; }
};

}  // namespace velorix
