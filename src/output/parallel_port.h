#pragma once
// The parallel port as the parallel transfer drives it: Out32 writes one
// value to an I/O port address (the data register at the port's base
// address, the control register at base + 2), and a pause is a busy wait
// between writes. Backends: Linux ppdev (PpdevPort) and the recording fake
// (fake_devices.h).
#include <cstdint>
#include <memory>
#include <string>

namespace velorix {

class ParallelPort {
 public:
  virtual ~ParallelPort() = default;

  // Whether the port at `baseAddress` can be written; when it cannot,
  // `problem` says why in words an operator understands. Asked before
  // every transfer, so a port that comes back is used again.
  virtual bool ready(std::int16_t baseAddress, std::string& problem) = 0;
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
// PPWCONTROL. No raw port access, no root.
class PpdevPort final : public ParallelPort {
 public:
  PpdevPort();
  ~PpdevPort() override;
  PpdevPort(const PpdevPort&) = delete;
  PpdevPort& operator=(const PpdevPort&) = delete;

  bool ready(std::int16_t baseAddress, std::string& problem) override;
  void Out32(std::int16_t portAddress, std::int16_t value) override;

  // The device file of a base address; empty for an address with none.
  static std::string deviceFor(std::int16_t baseAddress);

 private:
  void closeDevice();
  int fd_ = -1;
  std::int16_t base_ = 0;  // the base address fd_ belongs to
};

}  // namespace velorix
