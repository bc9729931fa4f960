#include "output/fake_devices.h"

#include <algorithm>
#include <cerrno>
#include <chrono>

namespace velorix {

namespace {

// The result is both the log entry and the key a scripted failure is matched by, so failCall needs
// this exact spelling: commas without spaces, and empty brackets for no arguments, as in
// "FT_ClrRts()".
std::string form(const char* name, std::initializer_list<long long> args) {
  std::string s = name;
  s += '(';
  bool first = true;
  for (long long a : args) {
    if (!first) s += ',';
    s += std::to_string(a);
    first = false;
  }
  return s + ')';
}

constexpr std::int16_t kOkiFailed = 1;
constexpr std::int16_t kOkiMissing = -1;

}  // namespace

// --- Parallel port --------------------------------------------------------------

RecordingParallelPort::RecordingParallelPort() {
  // A tick of device type 4 writes 2 + 3 * 255 times; no allocation after the first.
  writes_.reserve(1024);
  // Pauses are kept here beside the writes: a type 4 tick adds 1 + 2 * 255 = 511 of them.
  events_.reserve(2048);
}

void RecordingParallelPort::setAvailable(bool available, std::string problem) {
  available_ = available;
  // Drops a cause left by failWith, so a plain failure uses the words given here.
  scripted_ = false;
  problem_ = std::move(problem);
}

void RecordingParallelPort::failWith(DeviceCause cause) {
  available_ = false;
  scripted_ = true;
  cause_ = cause;
}

// `problem` and the fault are set only on failure; after a success lastFault() still gives the
// earlier one.
bool RecordingParallelPort::ready(std::int16_t baseAddress, std::string& problem) {
  ++readyAsked_;
  if (available_) return true;
  if (!scripted_) {
    problem = problem_;
    fault_ = {DeviceCause::NotResponding, ""};
    return false;
  }
  // The errno the machine's open of the port's device file gives for the cause.
  const int error = cause_ == DeviceCause::NoDevice           ? ENOENT
                    : cause_ == DeviceCause::PermissionDenied ? EACCES
                    : cause_ == DeviceCause::Busy             ? EBUSY
                                                              : EIO;
  std::string device = PpdevPort::deviceFor(baseAddress);
  // An address without a device name still needs one for the message: 632 would become
  // "/dev/parport632".
  if (device.empty()) device = "/dev/parport" + std::to_string(baseAddress);
  problem = PpdevPort::openProblem(baseAddress, device, error);
  fault_ = PpdevPort::openFault(device, error);
  return false;
}

void RecordingParallelPort::Out32(std::int16_t portAddress, std::int16_t value) {
  writes_.push_back({portAddress, value});
  events_.push_back({portAddress, value});
  ++totalWrites_;
}

void RecordingParallelPort::pause(int iterations) {
  events_.push_back({-1, static_cast<std::int16_t>(iterations)});
}

// Clearing keeps the reserved capacity. The running totals are not reset, so they span ticks.
void RecordingParallelPort::tickStarted() {
  writes_.clear();
  events_.clear();
}

// --- OKI library -------------------------------------------------------------------

std::int16_t FakeOkiLibrary::Okdmx31Read(std::int16_t portAddress, std::int16_t unit, std::uint8_t* buffer) {
  // A missing library outranks a scripted failure, and on either the caller's buffer stays
  // untouched.
  calls_.push_back(form("Okdmx31Read", {portAddress, unit}));
  if (!present_) return kOkiMissing;
  if (failRead_) return kOkiFailed;
  std::copy(input.begin(), input.end(), buffer);
  return 0;
}

std::int16_t FakeOkiLibrary::Okdmx31Write(std::int16_t portAddress, std::int16_t unit, const std::uint8_t* buffer) {
  calls_.push_back(form("Okdmx31Write", {portAddress, unit}));
  if (!present_) return kOkiMissing;
  if (failWrite_) return kOkiFailed;
  // Copies 513 bytes whatever the caller meant to send, so `buffer` must hold that many. A failed
  // write leaves the previous frame in place.
  std::copy(buffer, buffer + lastWritten_.size(), lastWritten_.begin());
  return 0;
}

// --- USB driver --------------------------------------------------------------------

double FakeD2xxDriver::steadyMs() {
  using namespace std::chrono;
  return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

FakeD2xxDriver::FakeD2xxDriver(Clock now) : now_(std::move(now)) { frame_.reserve(513); }

bool FakeD2xxDriver::knownCall(const std::string& name) {
  static const char* const kCalls[] = {"FT_Open",    "FT_ResetDevice", "FT_SetDivisor", "FT_SetDataCharacteristics",
                                       "FT_SetFlowControl", "FT_ClrRts", "FT_Purge", "FT_SetBreakOn",
                                       "FT_SetBreakOff", "FT_Write", "FT_Close"};
  // Without a bracket, find gives npos and the whole name is kept. Arguments are not checked:
  // "FT_Purge(9)" counts as known.
  const std::string bare = name.substr(0, name.find('('));
  return std::any_of(std::begin(kCalls), std::end(kCalls), [&](const char* c) { return bare == c; });
}

void FakeD2xxDriver::failCall(std::string call) { failing_.insert(std::move(call)); }

void FakeD2xxDriver::setWriteTime(double perWriteMs, double perByteMs) {
  perWriteMs_ = perWriteMs;
  perByteMs_ = perByteMs;
}

void FakeD2xxDriver::setAdapterPresent(bool present) {
  if (present == adapter_) return;
  // Writes that ended before the unplugging must count as delivered, not as lost.
  advance();
  adapter_ = present;
  if (present) return;
  // Plugging the adapter back in does not clear this; a successful FT_Close does.
  if (open_) stale_ = true;
  // What is still on the wire is lost.
  if (!wire_.empty() && failedWrite_ < 0) failedWrite_ = wire_.front().index;
  wire_.clear();
  lineFreeAt_ = now_();
}

void FakeD2xxDriver::log(std::string f) {
  ++callCount_;
  if (recording_) calls_.push_back(std::move(f));
}

bool FakeD2xxDriver::refused(const char* name, const std::string& f) const {
  return failing_.count(name) > 0 || failing_.count(f) > 0;
}

// The order decides which status wins: a scripted refusal is reported even on a closed handle or
// an unplugged adapter.
FtStatus FakeD2xxDriver::enter(const char* name, const std::string& f, FtHandle h) {
  log(f);
  if (!driver_) return FtStatus::NoDriver;
  if (refused(name, f)) return FtStatus::Refused;
  if (!isOpen(h)) return FtStatus::NotOpen;
  if (!adapter_ || stale_) return FtStatus::Unplugged;
  return FtStatus::Ok;
}

// Looking only at the front is enough, because each write starts no earlier than the one before it
// ends. One-byte writes, such as the start code, are not counted as frames.
void FakeD2xxDriver::advance() {
  const double t = now_();
  while (!wire_.empty() && wire_.front().end <= t) {
    if (wire_.front().bytes > 1) ++framesDelivered_;
    wire_.pop_front();
  }
}

FtStatus FakeD2xxDriver::FT_Open(int deviceNumber, FtHandle* handle) {
  const std::string f = form("FT_Open", {deviceNumber});
  log(f);
  if (!driver_) return FtStatus::NoDriver;
  if (refused("FT_Open", f)) return FtStatus::Refused;
  if (openFailure_ != FtStatus::Ok) return openFailure_;
  if (!adapter_ || deviceNumber != 0) return FtStatus::NotFound;
  if (open_) return FtStatus::Busy;
  open_ = true;
  stale_ = false;
  // A new number for each open makes handles from earlier opens fail isOpen().
  handle_ = nextHandle_++;
  if (handle) *handle = handle_;
  return FtStatus::Ok;
}

FtStatus FakeD2xxDriver::FT_ResetDevice(FtHandle h) {
  const std::string f = form("FT_ResetDevice", {});
  log(f);
  if (!driver_) return FtStatus::NoDriver;
  if (refused("FT_ResetDevice", f)) return FtStatus::Refused;
  // The reason enter() is not used here: it would answer NotOpen for a closed handle.
  if (!isOpen(h)) return FtStatus::Ok;  // nothing to reset
  if (!adapter_ || stale_) return FtStatus::Unplugged;
  return FtStatus::Ok;
}

FtStatus FakeD2xxDriver::FT_SetDivisor(FtHandle h, std::uint16_t divisor) {
  return enter("FT_SetDivisor", form("FT_SetDivisor", {divisor}), h);
}

FtStatus FakeD2xxDriver::FT_SetDataCharacteristics(FtHandle h, std::uint8_t wordLength, std::uint8_t stopBits,
                                                   std::uint8_t parity) {
  return enter("FT_SetDataCharacteristics", form("FT_SetDataCharacteristics", {wordLength, stopBits, parity}), h);
}

FtStatus FakeD2xxDriver::FT_SetFlowControl(FtHandle h, std::uint16_t flowControl, std::uint8_t xon,
                                           std::uint8_t xoff) {
  return enter("FT_SetFlowControl", form("FT_SetFlowControl", {flowControl, xon, xoff}), h);
}

FtStatus FakeD2xxDriver::FT_ClrRts(FtHandle h) { return enter("FT_ClrRts", form("FT_ClrRts", {}), h); }

FtStatus FakeD2xxDriver::FT_Purge(FtHandle h, std::uint32_t mask) {
  return enter("FT_Purge", form("FT_Purge", {mask}), h);
}

FtStatus FakeD2xxDriver::FT_SetBreakOn(FtHandle h) {
  const FtStatus s = enter("FT_SetBreakOn", form("FT_SetBreakOn", {}), h);
  if (s != FtStatus::Ok) return s;
  // Finished writes leave first, so only a break that really cuts a write is counted.
  advance();
  if (!wire_.empty()) ++breaksIntoFrame_;
  frame_.clear();
  return s;
}

FtStatus FakeD2xxDriver::FT_SetBreakOff(FtHandle h) { return enter("FT_SetBreakOff", form("FT_SetBreakOff", {}), h); }

FtStatus FakeD2xxDriver::FT_Write(FtHandle h, const std::uint8_t* bytes, std::uint32_t count, std::uint32_t* written) {
  if (written) *written = 0;
  const FtStatus s = enter("FT_Write", form("FT_Write", {count}), h);
  if (s != FtStatus::Ok) return s;
  frame_.insert(frame_.end(), bytes, bytes + count);
  // A write waits for the line. With 1 ms per write and 0.04 ms per byte, a start code written at
  // 100 ends at 101.04, and 512 bytes written straight after it end at 101.04 + 1 + 20.48 =
  // 122.52.
  const double start = std::max(now_(), lineFreeAt_);
  lineFreeAt_ = start + perWriteMs_ + count * perByteMs_;
  wire_.push_back({lineFreeAt_, taken_++, count});
  if (written) *written = count;
  return FtStatus::Ok;
}

// Nothing is reset while a write is pending. Once the line is settled, a failure is reported one
// time and numbering restarts at 0, so failedWrite is an index among the writes since the last
// settled report or close.
WriteReport FakeD2xxDriver::writeReport(FtHandle h) {
  advance();
  if (isOpen(h) && !wire_.empty()) return WriteReport{.pending = true};
  WriteReport r;
  r.failedWrite = failedWrite_;
  r.status = failedWrite_ >= 0 ? FtStatus::Unplugged : FtStatus::Ok;
  failedWrite_ = -1;
  taken_ = 0;
  return r;
}

FtStatus FakeD2xxDriver::FT_Close(FtHandle h) {
  const std::string f = form("FT_Close", {});
  log(f);
  if (!driver_) return FtStatus::NoDriver;
  if (refused("FT_Close", f)) return FtStatus::Refused;
  if (!isOpen(h)) return FtStatus::Ok;  // nothing to close
  // The handle stays open here, so after the adapter returns FT_Open answers Busy until a close
  // succeeds.
  if (!adapter_) return FtStatus::Unplugged;
  advance();
  wire_.clear();  // abandoned
  failedWrite_ = -1;
  taken_ = 0;
  open_ = false;
  stale_ = false;
  return FtStatus::Ok;
}

}  // namespace velorix
