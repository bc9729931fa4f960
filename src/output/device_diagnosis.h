#pragma once
// The diagnosis of the output devices, beside the desk's own device texts
// and messages: for each device the last thing it showed (not used yet,
// working, or the cause of its silence with the fix), kept for the Device
// Diagnostics window. A cause is written to the desk's log once, when it
// comes, not on every tick it lasts; a cause that changes is written again,
// and so is a device that works again after a cause was written.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "output/device_cause.h"
#include "toolkit/observer_list.h"

namespace velorix {

class DeskLog;

// The devices the diagnosis knows: the USB interface, the OKI interface and
// the two parallel ports (both parallel devices use the port they are on).
enum class DiagnosedDevice : std::uint8_t { OpenDmxUsb, Oki, ParallelLpt1, ParallelLpt2 };
inline constexpr int kDiagnosedDevices = 4;

// Told when what the diagnosis shows for a device has changed.
class DiagnosisObserver : public toolkit::Observer {
 public:
  virtual void diagnosisChanged() = 0;

 protected:
  ~DiagnosisObserver() = default;
};

class DeviceDiagnosis {
 public:
  enum class State : std::uint8_t { NotUsed, Working, Silent };
  struct Entry {
    State state = State::NotUsed;
    DeviceCause cause = DeviceCause::NotResponding;  // while silent
    std::string text;                                // what the window shows beside the name
  };

  explicit DeviceDiagnosis(DeskLog& log);
  DeviceDiagnosis(const DeviceDiagnosis&) = delete;
  DeviceDiagnosis& operator=(const DeviceDiagnosis&) = delete;

  // The device is silent for `cause`. `detail()` gives what the backend
  // knows beside it; it is asked only when the cause is new, so a cause that
  // lasts costs a comparison per tick and nothing more.
  template <typename Detail>
  void silent(DiagnosedDevice device, DeviceCause cause, Detail&& detail) {
    const Entry& e = entry(device);
    if (e.state == State::Silent && e.cause == cause) return;
    noteSilent(device, cause, detail());
  }
  // The device took what it was given.
  void working(DiagnosedDevice device) {
    if (entry(device).state != State::Working) noteWorking(device);
  }

  const Entry& entry(DiagnosedDevice device) const { return entries_[static_cast<std::size_t>(device)]; }
  // The report the window's Copy puts on the clipboard: a line per device
  // and where the log is kept.
  std::string report() const;
  // Where the desk's log is kept.
  std::string logPlace() const;

  void addObserver(DiagnosisObserver* o) { observers_.add(o); }
  void removeObserver(DiagnosisObserver* o) { observers_.remove(o); }

  // The device's name as the window and the log show it.
  static const char* deviceName(DiagnosedDevice device);
  // The parallel port device of a port address (LPT2 for 632, else LPT1).
  static DiagnosedDevice parallelDevice(std::int16_t portAddress);
  // What the window shows for a silent device: the cause in words, the
  // detail in brackets when there is one, then the fix.
  static std::string silentText(DiagnosedDevice device, DeviceCause cause, std::string_view detail);
  // The fix alone, as the cause's message or line gives it.
  static const char* fix(DiagnosedDevice device, DeviceCause cause);

  static constexpr const char* kNotUsed = "Not used yet";
  static constexpr const char* kWorking = "Working";

 private:
  void noteSilent(DiagnosedDevice device, DeviceCause cause, std::string_view detail);
  void noteWorking(DiagnosedDevice device);
  void changed();

  DeskLog& log_;
  std::array<Entry, kDiagnosedDevices> entries_;
  toolkit::ObserverList<DiagnosisObserver> observers_;
};

}  // namespace velorix
