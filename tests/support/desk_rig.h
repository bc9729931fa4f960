#pragma once
// A desk on virtual time with the fake platform, built the same way for
// every test, benchmark helper and fuzz target that needs a whole desk:
// the virtual timer host, dialogs answered from a script, a recording
// output or the fake devices, a fake system information program, a fixed
// today and a disk with faults to order (none unless the test orders one).
// By default the program's start-up has run: the main desk and the
// playback wing are loaded and shown.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/desk.h"
#include "app/system_info_tool.h"
#include "desk/hoofdblad.h"
#include "files/file_system.h"
#include "output/dmx_output.h"
#include "output/fake_devices.h"
#include "playback/playdesk.h"
#include "toolkit/slider.h"
#include "virtual_environment.h"

namespace velorix::testing {

// Stands in for the system information program of the About window.
class FakeSystemInfo final : public SystemInfoTool {
 public:
  std::optional<std::string> program;  // what find() reports
  bool startSucceeds = true;
  std::vector<std::string> started;    // every start() asked for

  std::optional<std::string> find() override { return program; }
  bool start(const std::string& p) override {
    started.push_back(p);
    return startSucceeds;
  }
};

class DeskRig : public VirtualEnvironment {
 public:
  static constexpr const char* kToday = "01/02/2026";

  struct Options {
    // The program's start-up runs in the constructor; false: the desk is
    // made and nothing else (no window exists yet).
    bool start = true;
    // Today's date as the desk reads it; nullptr: the platform has none.
    std::function<std::string()> today = [] { return std::string(kToday); };
    // The desk drives its own device layers on `fakes` (the USB driver on
    // the rig's clock) instead of handing its frames to `output`.
    bool fakeDevices = false;
    // Frames go here instead of to `output`.
    DmxOutput* output = nullptr;
    // The About window finds `systemInfo`; false: the platform has none.
    bool systemInfo = true;
    // Dialogs and files go here instead of to `dialogs` and `disk`.
    toolkit::Dialogs* dialogs = nullptr;
    files::FileSystem* files = nullptr;
    // The desk's OLA output and the user's settings of the additions
    // (none: the desk's own, not available, and settings in memory).
    network::OlaOutput* network = nullptr;
    UserSettings* settings = nullptr;
    // What the main desk's "Reset Window Layout" asks of the platform
    // (empty: the platform has nothing to reset, as in the runner).
    std::function<void()> resetWindowLayout = nullptr;
  };

  DeskRig() : DeskRig(Options{}) {}
  explicit DeskRig(Options options);
  DeskRig(const DeskRig&) = delete;
  DeskRig& operator=(const DeskRig&) = delete;

  Hoofdblad& main() { return desk.Hoofdblad(); }
  Playdesk& wing() { return desk.Playdesk(); }
  // The output tick, as the main desk's timer runs it.
  void tick() { desk.Hoofdblad().Timer1_Timer(); }

  RecordingDmxOutput output;
  FakeSystemInfo systemInfo;
  FakeDevices fakes{[this] { return timers.now(); }};
  DeviceBackends backends = fakes.backends();
  files::FaultyFileSystem disk;
  Desk desk;
  DeskState& st = desk.state();

 private:
  Platform platform(const Options& options);
};

// A fader's level is 255 minus its value.
inline void setLevel(toolkit::Slider& fader, int level) { fader.setValue(255 - level); }
inline int levelOf(const toolkit::Slider& fader) { return 255 - fader.value(); }

}  // namespace velorix::testing
