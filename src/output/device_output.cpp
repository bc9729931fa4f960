#include "output/device_output.h"

#include <algorithm>
#include <string>

#include "app/desk.h"
#include "base/desk_state.h"
#include "desk/hoofdblad.h"
#include "common/numbers.h"
#include "output/d2xx_driver.h"
#include "output/device_diagnosis.h"
#include "output/oki_library.h"
#include "output/parallel_port.h"
#include "output/portsetup.h"

namespace velorix {

DeviceOutput::DeviceOutput(Desk& desk, DeviceBackends backends)
    : desk_(desk), backends_(backends), usb_(backends.usb, desk.dialogs()) {}

void DeviceOutput::tickStarted() { backends_.parallel.tickStarted(); }

bool DeviceOutput::usbDriverFound() const { return backends_.usb.driverFound(); }

long DeviceOutput::frames(int deviceType) const {
  if (deviceType == 3) return usb_.framesSent();
  return deviceType >= 0 && deviceType < static_cast<int>(frames_.size()) ? frames_[deviceType] : 0;
}

void DeviceOutput::parallelTransfer(DeskState& s, int deviceType) {
  ParallelPort& port = backends_.parallel;
  const std::int16_t data = s.Port_Address;
  std::string problem;
  const DiagnosedDevice device = DeviceDiagnosis::parallelDevice(data);
  if (!port.ready(data, problem)) {
    const DeviceFault& fault = port.lastFault();
    desk_.deviceDiagnosis().silent(device, fault.cause, [&] { return fault.detail; });
    // Said once per port; nothing is sent while the port cannot be opened.
    if (std::find(portsReported_.begin(), portsReported_.end(), data) != portsReported_.end()) return;
    portsReported_.push_back(data);
    desk_.dialogs().message(problem, toolkit::MsgIcon::Warning, toolkit::MsgButtons::OK, kDeviceErrorTitle);
    return;
  }
  desk_.deviceDiagnosis().working(device);
  ++frames_[deviceType == 4 ? 4 : 1];
  const auto control = static_cast<std::int16_t>(data + 2);
  const int n = parallelBytes(deviceType);
  // Each byte waits on the data lines while the strobe line is released,
  // then the strobe line is asserted again.
  port.Out32(control, 3);
  port.pause(50);
  port.Out32(control, 1);
  for (int i = 0; i < n; ++i) {
    port.Out32(data, s.DMX_Out[static_cast<std::size_t>(i)]);
    port.Out32(control, 0);
    port.pause(20);
    port.Out32(control, 1);
    port.pause(20);
  }
  port.Out32(control, 1);
}

void DeviceOutput::okiTransfer(DeskState& s) {
  ++frames_[2];
  OkiLibrary& oki = backends_.oki;
  // The write is made whether or not the read succeeded.
  const std::int16_t read = oki.Okdmx31Read(s.Port_Address, 0, s.DMX_In.data());
  if (read != 0) okiFailed(s, read);
  const std::int16_t written = oki.Okdmx31Write(s.Port_Address, 0, s.DMX_Out.data());
  if (written != 0) okiFailed(s, written);
  if (read == 0 && written == 0) desk_.deviceDiagnosis().working(DiagnosedDevice::Oki);
}

void DeviceOutput::okiFailed(DeskState& s, std::int16_t status) {
  // The diagnosis first, so that it shows while the message is open.
  OkiLibrary& oki = backends_.oki;
  if (oki.libraryFound())
    desk_.deviceDiagnosis().silent(DiagnosedDevice::Oki, DeviceCause::NotResponding,
                                   [&] { return "status " + std::to_string(status); });
  else
    desk_.deviceDiagnosis().silent(DiagnosedDevice::Oki, DeviceCause::LibraryMissing,
                                   [&] { return oki.libraryProblem(); });
  // The device goes to none first, so ticks that run while the box is open send nothing.
  s.Output_Device = 0;
  desk_.dialogs().message(kOkiMessage, toolkit::MsgIcon::Warning, toolkit::MsgButtons::OK, kDeviceErrorTitle);
  if (Portsetup* setup = desk_.ifLoaded<Portsetup>()) setup->Combo1.setListIndex(0);
}

void DeviceOutput::showUsbState(Desk& desk, const char* text) {
  if (Portsetup* setup = desk.ifLoaded<Portsetup>()) setup->Text2.setText(text);
  desk.Hoofdblad().Text4.setText(text);
}

void DeviceOutput::usbStep(Desk& desk) {
  if (usbStepRunning_) return;
  usbStepRunning_ = true;
  struct Done {
    bool& flag;
    ~Done() { flag = false; }
  } done{usbStepRunning_};

  DeskState& s = desk.state();
  // Only what this tick asked of the driver says how the adapter is now: a
  // status left by the port setup's open is the next reconnection's to judge.
  const bool asked = s.USB_Retry == 1 || (s.USB_Connected == 1 && isTrue16(usb_.USB_Open));
  if (s.USB_Retry == 1) {
    // The close and reset act on the previous handle; their failures do
    // not count, because USB_Init clears the status first.
    usb_.USB_Close();
    usb_.USB_Reset_Device();
    usb_.USB_Init();
    if (usb_.USB_Get_Status(1) == 0) {
      showUsbState(desk, "Connected");
      s.USB_Connected = 1;
      s.USB_Retry = 0;
    }
  }
  if (s.USB_Connected == 1) {
    usb_.USB_Set_Start_Code(0);
    usb_.USB_Set_Frame(s.DMX_Out);
    usb_.USB_Send_Frame();
    if (usb_.USB_Get_Status(1) != 0) {
      showUsbState(desk, "Searching...");
      s.USB_Retry = 1;
      s.USB_Connected = 0;
    }
  }
  diagnoseUsb(asked);
}

DeviceCause DeviceOutput::usbCause(FtStatus status) {
  switch (status) {
    case FtStatus::NoDriver: return DeviceCause::LibraryMissing;
    case FtStatus::NotFound:
    case FtStatus::Unplugged: return DeviceCause::NoDevice;
    case FtStatus::InUse: return DeviceCause::Busy;
    case FtStatus::NoPermission: return DeviceCause::PermissionDenied;
    case FtStatus::KernelDriver: return DeviceCause::KernelDriver;
    // Still open through this desk's own handle: its close failed.
    case FtStatus::Busy:
    default: return DeviceCause::NotResponding;
  }
}

const char* DeviceOutput::usbStepCall(std::uint8_t code) {
  switch (code) {
    case opendmx::kOpenFailed: return "FT_Open";
    case opendmx::kResetFailed: return "FT_ResetDevice";
    case opendmx::kBaudRateFailed: return "FT_SetDivisor";
    case opendmx::kDataCharacteristicsFailed: return "FT_SetDataCharacteristics";
    case opendmx::kFlowControlFailed: return "FT_SetFlowControl";
    case opendmx::kRtsFailed: return "FT_ClrRts";
    case opendmx::kPurgeTxFailed: return "FT_Purge(2)";
    case opendmx::kPurgeRxFailed: return "FT_Purge(1)";
    case opendmx::kCloseFailed: return "FT_Close";
    case opendmx::kStartCodeFailed: return "FT_Write of the start code";
    case opendmx::kWriteFailed: return "FT_Write";
    default: return "";
  }
}

void DeviceOutput::diagnoseUsb(bool asked) {
  DeviceDiagnosis& diagnosis = desk_.deviceDiagnosis();
  D2xxDriver& driver = backends_.usb;
  if (!driver.driverFound()) {
    diagnosis.silent(DiagnosedDevice::OpenDmxUsb, DeviceCause::LibraryMissing,
                     [&] { return driver.openFailureDetail(); });
    return;
  }
  if (!asked) return;
  const std::uint8_t code = usb_.USB_Status;
  if (code != opendmx::kOk) {
    const DeviceCause cause = usbCause(usb_.failureStatus());
    diagnosis.silent(DiagnosedDevice::OpenDmxUsb, cause, [&] {
      // The step that failed, and what the driver knows of a failed open.
      std::string detail = usbStepCall(code);
      const std::string more = code == opendmx::kOpenFailed ? driver.openFailureDetail() : std::string();
      if (!more.empty()) detail += ": " + more;
      return detail;
    });
    return;
  }
  if (isTrue16(usb_.USB_Open)) diagnosis.working(DiagnosedDevice::OpenDmxUsb);
}

}  // namespace velorix
