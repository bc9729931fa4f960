#pragma once
// A started desk on virtual time: scripted dialogs, a recording output, a
// fake system information tool. The main desk and the playback wing are
// loaded and shown, as after the program's start-up.
#include <optional>
#include <string>
#include <vector>

#include "app/desk.h"
#include "app/system_info_tool.h"
#include "desk/hoofdblad.h"
#include "output/dmx_output.h"
#include "playback/playdesk.h"
#include "toolkit/dialogs.h"
#include "toolkit/timer_host.h"

namespace velorix::testing {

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

struct DeskRig {
  toolkit::VirtualTimerHost timers;
  toolkit::ScriptedDialogs dialogs;
  RecordingDmxOutput output;
  FakeSystemInfo systemInfo;
  Desk desk{Platform{.timers = timers,
                     .dialogs = dialogs,
                     .today = [] { return std::string("01/02/2026"); },
                     .systemInfo = &systemInfo,
                     .output = &output}};
  DeskState& st = desk.state();

  DeskRig() { desk.start(); }
  Hoofdblad& main() { return desk.Hoofdblad(); }
  Playdesk& wing() { return desk.Playdesk(); }
};

// A fader's level is 255 minus its value.
inline void setLevel(toolkit::Slider& fader, int level) { fader.setValue(255 - level); }
inline int levelOf(const toolkit::Slider& fader) { return 255 - fader.value(); }

}  // namespace velorix::testing
