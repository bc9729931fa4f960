#pragma once
// The output devices as the output tick sees them: one call per device kind,
// made at the end of every tick with the frame already in DMX_Out. The
// device layers (parallel port, OKI library, Open DMX USB) implement this;
// the desk falls back to RecordingDmxOutput when the platform names none.
namespace velorix {

class Desk;
struct DeskState;

class DmxOutput {
 public:
  virtual ~DmxOutput() = default;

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

  long parallel65Frames = 0;   // device type 1
  long parallel255Frames = 0;  // device type 4
  long okiFrames = 0;
  long usbFrames = 0;
  long usbCloses = 0;
};

}  // namespace velorix
