#pragma once
// A started desk on virtual time whose OLA output talks to a fake daemon,
// with the user's settings in a file of a temporary folder; the sender is
// stepped by the test (senderPeriod) or by the virtual clock (clock()).
#include <stdlib.h>

#include <filesystem>
#include <memory>

#include "app/desk.h"
#include "base/user_settings.h"
#include "network/fake_ola.h"
#include "network/ola_output.h"
#include "output/dmx_output.h"
#include "toolkit/dialogs.h"
#include "toolkit/timer_host.h"

namespace velorix::testing {

class TempFolder {
 public:
  TempFolder() {
    char pattern[] = "/tmp/velorix-network-XXXXXX";
    path_ = mkdtemp(pattern) ? pattern : "";
  }
  ~TempFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

struct NetworkRig {
  explicit NetworkRig(const std::filesystem::path& settingsFile)
      : settings(settingsFile), ola(new network::FakeOlaBackend), output(std::unique_ptr<network::OlaBackend>(ola)) {
    desk.start();
  }
  toolkit::VirtualTimerHost timers;
  toolkit::ScriptedDialogs dialogs;
  RecordingDmxOutput devices;
  UserSettings settings;
  network::FakeOlaBackend* ola;  // owned by `output`
  network::OlaOutput output;
  Desk desk{Platform{.timers = timers,
                     .dialogs = dialogs,
                     .today = {},
                     .systemInfo = nullptr,
                     .output = &devices,
                     .settings = &settings,
                     .network = &output}};
};

}  // namespace velorix::testing
