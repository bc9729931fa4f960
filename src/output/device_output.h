#pragma once
// The device layers of the output tick over their backends: the parallel
// transfer (device types 1 and 4), the OKI transfer (type 2) and the USB
// step (type 3) with its layer, opendmx. The platform gives the backends:
// ppdev, dlopen and libftdi in the program, recording and scriptable fakes
// in tests and the scenario runner.
#include <array>
#include <cstdint>
#include <vector>

#include "output/device_cause.h"
#include "output/dmx_output.h"
#include "output/opendmx.h"

namespace velorix {

class DeviceOutput final : public DmxOutput {
 public:
  DeviceOutput(Desk& desk, DeviceBackends backends);

  void tickStarted() override;
  void parallelTransfer(DeskState& state, int deviceType) override;
  void okiTransfer(DeskState& state) override;
  void usbStep(Desk& desk) override;
  void USB_Close_If_Open() override { usb_.USB_Close_If_Open(); }
  opendmx* usbLayer() override { return &usb_; }
  bool usbDriverFound() const override;
  long frames(int deviceType) const override;

  // The bytes one parallel transfer sends: 65 for type 1, 255 for type 4.
  static int parallelBytes(int deviceType) { return deviceType == 4 ? 255 : 65; }
  static constexpr const char* kOkiMessage = " 3-1 DMX Adapter Not Connected or Not Responding";
  static constexpr const char* kDeviceErrorTitle = " DMX ERROR";

 private:
  // The OKI failure steps after a call returned `status`.
  void okiFailed(DeskState& state, std::int16_t status);
  // What the USB layer's last step says of the adapter, for the diagnosis;
  // `asked`: the tick made driver calls of its own.
  void diagnoseUsb(bool asked);
  static DeviceCause usbCause(FtStatus status);
  // The driver call of a status code's step.
  static const char* usbStepCall(std::uint8_t code);
  // The USB link state in the main desk's Text4 and, if it is open, the
  // port setup window's Text2.
  void showUsbState(Desk& desk, const char* text);

  Desk& desk_;
  DeviceBackends backends_;
  opendmx usb_;
  // A message box of the USB layer is open: further ticks skip the USB step.
  bool usbStepRunning_ = false;
  std::array<long, 5> frames_{};
  // Parallel port addresses whose failure to open has been said.
  std::vector<std::int16_t> portsReported_;
};

}  // namespace velorix
