#pragma once
// The USB interface's driver as the USB layer (opendmx) calls it: one call
// per driver procedure the desk uses, each returning the driver's status,
// Ok (0) meaning success. The interface is our own; backends: libftdi on
// Linux (d2xx_libftdi.cpp), a missing driver, and the scriptable fake of the
// tests and the scenario runner (fake_devices.h).
//
// Writing never waits for the bytes to leave: FT_Write hands them over and
// returns at once with what the driver knows at once (an unplugged adapter
// fails there). Whether the writes then reached the wire is asked with
// writeReport(), a check that never blocks either. A driver whose writes
// complete at once reports every outcome from FT_Write itself.
#include <cstdint>
#include <string>

namespace velorix {

enum class FtStatus : std::uint32_t {
  Ok = 0,
  NoDriver,     // the driver library is not there
  NotFound,     // no adapter to open
  Busy,         // the adapter is already open through this driver
  NotOpen,      // the handle is not an open adapter
  Unplugged,    // the adapter went away under an open handle
  IoError,      // the transfer failed
  BadArgument,  // a value the adapter cannot take
  Refused,      // a call the fake was told to fail
  NoPermission,  // the adapter is there, but this user may not open it
  InUse,         // another program has claimed the adapter
  KernelDriver,  // the kernel's serial driver would not let go of the adapter
};

// The driver's handle of an open adapter (a 32-bit integer).
using FtHandle = std::int32_t;

// Purge masks of FT_Purge.
inline constexpr std::uint32_t kPurgeReceive = 1;
inline constexpr std::uint32_t kPurgeTransmit = 2;

// How the writes handed over since the last settled report have fared.
struct WriteReport {
  // A write is still on its way to the wire.
  bool pending = false;
  // Settled: the first write that failed on its way, counted from 0 among
  // the writes FT_Write took since the last settled report (one that failed
  // at once is not counted), -1 when none failed; and its status.
  int failedWrite = -1;
  FtStatus status = FtStatus::Ok;
};

class D2xxDriver {
 public:
  virtual ~D2xxDriver() = default;

  // The driver library is there (the port setup's driver check).
  virtual bool driverFound() const = 0;

  virtual FtStatus FT_Open(int deviceNumber, FtHandle* handle) = 0;
  virtual FtStatus FT_ResetDevice(FtHandle handle) = 0;
  // The baud rate as a divisor of 3 MHz: 12 gives 250 000 bit/s.
  virtual FtStatus FT_SetDivisor(FtHandle handle, std::uint16_t divisor) = 0;
  // Word length 7 or 8; stop bits 0 (one) or 2 (two); parity 0 none, 1 odd,
  // 2 even, 3 mark, 4 space.
  virtual FtStatus FT_SetDataCharacteristics(FtHandle handle, std::uint8_t wordLength, std::uint8_t stopBits,
                                             std::uint8_t parity) = 0;
  // Flow control 0: none.
  virtual FtStatus FT_SetFlowControl(FtHandle handle, std::uint16_t flowControl, std::uint8_t xon,
                                     std::uint8_t xoff) = 0;
  virtual FtStatus FT_ClrRts(FtHandle handle) = 0;
  // kPurgeTransmit empties what waits to be sent, kPurgeReceive what came in.
  virtual FtStatus FT_Purge(FtHandle handle, std::uint32_t mask) = 0;
  virtual FtStatus FT_SetBreakOn(FtHandle handle) = 0;
  virtual FtStatus FT_SetBreakOff(FtHandle handle) = 0;
  // Hands `count` bytes to the driver (it copies them) and returns at once;
  // `written` receives the count it took.
  virtual FtStatus FT_Write(FtHandle handle, const std::uint8_t* bytes, std::uint32_t count,
                            std::uint32_t* written) = 0;
  // Never blocks. A settled report (pending false) starts the count afresh.
  virtual WriteReport writeReport(FtHandle handle) = 0;
  // Closes the adapter; writes still on their way are abandoned.
  virtual FtStatus FT_Close(FtHandle handle) = 0;

  // What the driver knows about the last open that failed, beside its
  // status (the adapter's device file, the USB library's words); "" when
  // it knows nothing more.
  virtual std::string openFailureDetail() const { return {}; }
};

// A machine without the driver library: every call fails.
class MissingD2xxDriver final : public D2xxDriver {
 public:
  bool driverFound() const override { return false; }
  FtStatus FT_Open(int, FtHandle*) override { return FtStatus::NoDriver; }
  FtStatus FT_ResetDevice(FtHandle) override { return FtStatus::NoDriver; }
  FtStatus FT_SetDivisor(FtHandle, std::uint16_t) override { return FtStatus::NoDriver; }
  FtStatus FT_SetDataCharacteristics(FtHandle, std::uint8_t, std::uint8_t, std::uint8_t) override {
    return FtStatus::NoDriver;
  }
  FtStatus FT_SetFlowControl(FtHandle, std::uint16_t, std::uint8_t, std::uint8_t) override {
    return FtStatus::NoDriver;
  }
  FtStatus FT_ClrRts(FtHandle) override { return FtStatus::NoDriver; }
  FtStatus FT_Purge(FtHandle, std::uint32_t) override { return FtStatus::NoDriver; }
  FtStatus FT_SetBreakOn(FtHandle) override { return FtStatus::NoDriver; }
  FtStatus FT_SetBreakOff(FtHandle) override { return FtStatus::NoDriver; }
  FtStatus FT_Write(FtHandle, const std::uint8_t*, std::uint32_t, std::uint32_t* written) override {
    if (written) *written = 0;
    return FtStatus::NoDriver;
  }
  WriteReport writeReport(FtHandle) override { return {}; }
  FtStatus FT_Close(FtHandle) override { return FtStatus::NoDriver; }
  std::string openFailureDetail() const override { return "this desk was built without libftdi"; }
};

}  // namespace velorix
