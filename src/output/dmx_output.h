#pragma once
// The output devices as the output tick sees them: one call per device kind,
// made at the end of every tick with the frame already in DMX_Out. The
// device layers over real or fake backends implement this (DeviceOutput,
// device_output.h); a desk given neither keeps a RecordingDmxOutput that
// only counts frames.
#include <cstdint>

namespace velorix {

class Desk;
struct DeskState;
class opendmx;
class ParallelPort;
class OkiLibrary;
class D2xxDriver;

class DmxOutput {
 public:
  virtual ~DmxOutput() = default;

  // The tick is about to hand over a frame, whatever the device.
  virtual void tickStarted() {}
  // Device types 1 and 4: the parallel transfer of DMX_Out (65 or 255
  // addresses, timed port writes inside the tick).
  virtual void parallelTransfer(DeskState& state, int deviceType) = 0;
  // Device type 2: the OKI read into DMX_In and write of DMX_Out; a failure
  // turns Output_Device to 0 before its message is shown.
  virtual void okiTransfer(DeskState& state) = 0;
  // Device type 3: reconnection when USB_Retry is 1, then the frame write
  // when USB_Connected is 1; writes the status boxes through the desk.
  virtual void usbStep(Desk& desk) = 0;
  // Closes the USB adapter if it is open; the main desk calls it as it unloads.
  virtual void USB_Close_If_Open() = 0;

  // The USB layer the port setup drives; nullptr: none (the driver counts
  // as missing).
  virtual opendmx* usbLayer() { return nullptr; }
  // The USB driver library is there.
  virtual bool usbDriverFound() const { return false; }
  // Frames device type `deviceType` sent or tried to send so far.
  virtual long frames(int /*deviceType*/) const { return 0; }
};

// The backends the device layers drive, owned by the platform.
struct DeviceBackends {
  ParallelPort& parallel;
  OkiLibrary& oki;
  D2xxDriver& usb;
};

// Sends nothing: counts the calls the tick made, one frame per call.
class RecordingDmxOutput final : public DmxOutput {
 public:
  void parallelTransfer(DeskState&, int deviceType) override {
    if (deviceType == 4) ++parallel255Frames;
    else ++parallel65Frames;
  }
  void okiTransfer(DeskState&) override { ++okiFrames; }
  void usbStep(Desk&) override { ++usbFrames; }
  void USB_Close_If_Open() override { ++usbCloses; }
  long frames(int deviceType) const override {
    switch (deviceType) {
      case 1: return parallel65Frames;
      case 2: return okiFrames;
      case 3: return usbFrames;
      case 4: return parallel255Frames;
      default: return 0;
    }
  }

  long parallel65Frames = 0;   // device type 1
  long parallel255Frames = 0;  // device type 4
  long okiFrames = 0;
  long usbFrames = 0;
  long usbCloses = 0;
};

}  // namespace velorix
