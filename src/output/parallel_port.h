#pragma once
// The parallel port as the parallel transfer drives it: Out32 writes one
// value to an I/O port address (the data register at the port's base
// address, the control register at base + 2), and a pause is a busy wait
// between writes. Backends: Linux ppdev (PpdevPort) and the recording fake
// (fake_devices.h).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "output/device_cause.h"

namespace velorix {

class ParallelPort {
 public:
  virtual ~ParallelPort() = default;

  // Whether the port at `baseAddress` can be written; when it cannot,
  // `problem` says why in words an operator understands. Asked before
  // every transfer, so a port that comes back is used again.
  virtual bool ready(std::int16_t baseAddress, std::string& problem) = 0;
  // Why the last ready() that said no could not open the port.
  virtual const DeviceFault& lastFault() const = 0;
  virtual void Out32(std::int16_t portAddress, std::int16_t value) = 0;
  // An empty counting loop of `iterations` iterations; never sleeps.
  virtual void pause(int iterations);
  // The output tick is about to run (the recording fake starts its log of
  // the tick afresh).
  virtual void tickStarted() {}
};

// The parallel port through Linux ppdev: /dev/parport0 for base address 888
// (0x378), /dev/parport1 for 632 (0x278), claimed with PPCLAIM; the data
// register is written with PPWDATA and the control register with
// PPWCONTROL. No raw port access, no root. A port that another program
// has claimed is found busy from the kernel's list of the port's claimant
// (/proc/sys/dev/parport/parportN/devices/active) before the claim, since a
// claim of a busy port would wait until the other program lets go.
class PpdevPort final : public ParallelPort {
 public:
  // The device file of each base address; the machine's own by default.
  using DeviceFiles = std::function<std::string(std::int16_t baseAddress)>;
  explicit PpdevPort(DeviceFiles deviceFiles = deviceFor);
  ~PpdevPort() override;
  PpdevPort(const PpdevPort&) = delete;
  PpdevPort& operator=(const PpdevPort&) = delete;

  bool ready(std::int16_t baseAddress, std::string& problem) override;
  const DeviceFault& lastFault() const override { return fault_; }
  void Out32(std::int16_t portAddress, std::int16_t value) override;

  // The device file of a base address; empty for an address with none.
  static std::string deviceFor(std::int16_t baseAddress);
  // The cause of a failed open or claim of a port's device file, from errno.
  static DeviceCause causeOf(int error);
  // The program that has claimed the port of that device file
  // (/dev/parport0 -> the kernel's claimant of parport0), "" for none.
  static std::string claimant(const std::string& deviceFile);
  // The message and the fault of a device file that cannot be opened
  // (errno `error`), for the port at `baseAddress`.
  static std::string openProblem(std::int16_t baseAddress, const std::string& device, int error);
  static DeviceFault openFault(const std::string& device, int error);

 private:
  void closeDevice();
  // " Parallel port LPT1 (/dev/parport0)"
  static std::string portName(std::int16_t baseAddress, const std::string& device);
  // Says why the port cannot be used: the box's text and the fault.
  bool refuse(std::string& problem, DeviceCause cause, std::string detail, const std::string& text);
  DeviceFiles deviceFiles_;
  int fd_ = -1;
  std::int16_t base_ = 0;  // the base address fd_ belongs to
  DeviceFault fault_;
};

}  // namespace velorix
