/*
 * Turns the cause a backend found for a silent output device into the line the operator reads, and
 * keeps the latest line for each device. The cause goes through words(), which picks the wording
 * by device, and silentText() joins the parts. noteSilent() and noteWorking() replace the device's
 * entry and then tell the observers, while report() prints the same entries as one text.
 */
#include "output/device_diagnosis.h"

#include "base/desk_log.h"

namespace velorix {
namespace {

// Both pointers lead to string literals, so a Words can be copied and returned freely. `what` has
// no closing full stop, because silentText() may put a detail after it; `fix` is a whole sentence
// with its own.
struct Words {
  const char* what;  // the cause in words
  const char* fix;   // what the operator does about it
};

constexpr const char* kLpGroup = "Add yourself to the lp group (sudo adduser $USER lp), then log out and in again.";

Words usbWords(DeviceCause cause) {
  switch (cause) {
    case DeviceCause::NoDevice: return {"no adapter found", "Plug the adapter in; lsusb lists it as 0403:6001."};
    case DeviceCause::PermissionDenied:
      return {"permission denied",
              "Install the udev rule: see README, \"Connecting an interface\". Then plug the adapter in again."};
    case DeviceCause::Busy:
      return {"busy: another program has the adapter open",
              "Close the other program (another desk, or OLA with its FTDI USB DMX plugin)."};
    case DeviceCause::KernelDriver:
      return {"the kernel's serial driver (ftdi_sio) would not let go of the adapter",
              "Unplug the adapter and plug it in again; if that does not help, unload the driver: sudo modprobe -r "
              "ftdi_sio."};
    case DeviceCause::LibraryMissing:
      return {"the USB driver library (libftdi) is not there",
              "Install libftdi1-dev and build the desk again (scripts/run installs it)."};
    // Leaves the switch for the general answer below, which also serves a value outside the enum.
    // With no default label, a compiler that checks switches can point out a cause added later.
    case DeviceCause::NotResponding: break;
  }
  return {"the adapter did not answer", "Unplug the adapter and plug it in again."};
}

Words okiWords(DeviceCause cause) {
  constexpr const char* kCheck = "Check that the interface is plugged in and switched on, then choose it again in Port Setup.";
  switch (cause) {
    case DeviceCause::NoDevice: return {"no interface found", kCheck};
    case DeviceCause::PermissionDenied: return {"permission denied", kLpGroup};
    case DeviceCause::Busy:
    // The kernel driver cause speaks of the USB serial driver, so this device gives it the same
    // words as Busy.
    case DeviceCause::KernelDriver:
      return {"busy: another program has the interface",
              "Close the other program, then choose the interface again in Port Setup."};
    case DeviceCause::LibraryMissing:
      return {"its library was not found",
              "Install the OKI DMX 3-1 library where the system's loader finds it (ldconfig -p lists it), then "
              "choose the interface again in Port Setup."};
    case DeviceCause::NotResponding: break;
  }
  return {"the interface did not answer", kCheck};
}

Words parallelWords(DeviceCause cause) {
  switch (cause) {
    case DeviceCause::NoDevice:
      return {"no such port", "Load the ppdev module (sudo modprobe ppdev), or choose the port the machine has."};
    case DeviceCause::PermissionDenied: return {"permission denied", kLpGroup};
    case DeviceCause::Busy:
    case DeviceCause::KernelDriver:
      return {"busy: another program has claimed the port", "Stop the other program (a printer queue, another desk)."};
    case DeviceCause::LibraryMissing:
    case DeviceCause::NotResponding: break;
  }
  return {"the port cannot be used", "Check that the machine's setup (BIOS) has the port switched on."};
}

// Both parallel ports share one wording that does not tell them apart; noteSilent() and report()
// put the device's name in front.
Words words(DiagnosedDevice device, DeviceCause cause) {
  switch (device) {
    case DiagnosedDevice::OpenDmxUsb: return usbWords(cause);
    case DiagnosedDevice::Oki: return okiWords(cause);
    case DiagnosedDevice::ParallelLpt1:
    case DiagnosedDevice::ParallelLpt2: break;
  }
  return parallelWords(cause);
}

}  // namespace

// Gives each device a text from the start, so report() has a line even for one that was never
// noted.
DeviceDiagnosis::DeviceDiagnosis(DeskLog& log) : log_(log) {
  for (Entry& e : entries_) e.text = kNotUsed;
}

const char* DeviceDiagnosis::deviceName(DiagnosedDevice device) {
  switch (device) {
    case DiagnosedDevice::OpenDmxUsb: return "Open DMX USB Adapter";
    case DiagnosedDevice::Oki: return "OKI DMX 3-1 Adapter";
    case DiagnosedDevice::ParallelLpt1: return "Parallel port LPT1";
    case DiagnosedDevice::ParallelLpt2: break;
  }
  return "Parallel port LPT2";
}

// Only 632 gives LPT2; every other address, 0 included, counts as LPT1.
DiagnosedDevice DeviceDiagnosis::parallelDevice(std::int16_t portAddress) {
  return portAddress == 632 ? DiagnosedDevice::ParallelLpt2 : DiagnosedDevice::ParallelLpt1;
}

const char* DeviceDiagnosis::fix(DiagnosedDevice device, DeviceCause cause) { return words(device, cause).fix; }

// For OpenDmxUsb, NoDevice and the detail "x" this gives "no adapter found (x). Plug the adapter
// in; lsusb lists it as 0403:6001." An empty detail leaves out the brackets too.
std::string DeviceDiagnosis::silentText(DiagnosedDevice device, DeviceCause cause, std::string_view detail) {
  const Words w = words(device, cause);
  std::string text = w.what;
  if (!detail.empty()) text.append(" (").append(detail).append(")");
  return text + ". " + w.fix;
}

void DeviceDiagnosis::noteSilent(DiagnosedDevice device, DeviceCause cause, std::string_view detail) {
  // The enum's value is the index, so the devices must stay numbered from 0 without gaps, as the
  // loop in report() also expects.
  Entry& e = entries_[static_cast<std::size_t>(device)];
  e.state = State::Silent;
  e.cause = cause;
  e.text = silentText(device, cause, detail);
  // Written on each call, even when the same cause is noted again.
  log_.write(std::string(deviceName(device)) + ": " + e.text);
  changed();
}

void DeviceDiagnosis::noteWorking(DiagnosedDevice device) {
  Entry& e = entries_[static_cast<std::size_t>(device)];
  // Back after a cause was written: that goes in the log too.
  if (e.state == State::Silent) log_.write(std::string(deviceName(device)) + ": working again");
  // Set only after the test above, which needs the old state. The entry's cause is left as it was,
  // so it describes the device only while the state is Silent.
  e.state = State::Working;
  e.text = kWorking;
  changed();
}

// Called last by both note functions, so an observer that reads the entry finds the new text.
void DeviceDiagnosis::changed() {
  observers_.notify([](DiagnosisObserver& o) { o.diagnosisChanged(); });
}

std::string DeviceDiagnosis::logPlace() const { return log_.where(); }

std::string DeviceDiagnosis::report() const {
  std::string out = "Velorix device diagnostics\n";
  for (int d = 0; d < kDiagnosedDevices; ++d) {
    const auto device = static_cast<DiagnosedDevice>(d);
    out.append(deviceName(device)).append(": ").append(entry(device).text).append("\n");
  }
  return out + "The desk's log: " + logPlace() + "\n";
}

}  // namespace velorix
