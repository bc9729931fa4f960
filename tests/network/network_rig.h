#pragma once
// A started desk on virtual time whose OLA output talks to a fake daemon,
// with the user's settings in a file of a temporary folder; the sender is
// stepped by the test (senderPeriod) or by the virtual clock (clock()).
#include <stdlib.h>

#include <filesystem>
#include <memory>

#include "app/desk.h"
#include "desk_rig.h"
#include "base/user_settings.h"
#include "network/fake_ola.h"
#include "network/ola_output.h"
#include "output/dmx_output.h"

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

// The desk rig with the user's settings in `settingsFile` and the OLA
// output on a fake backend.
struct NetworkParts {
  explicit NetworkParts(const std::filesystem::path& settingsFile)
      : settings(settingsFile), ola(new network::FakeOlaBackend), output(std::unique_ptr<network::OlaBackend>(ola)) {}
  UserSettings settings;
  network::FakeOlaBackend* ola;  // owned by `output`
  network::OlaOutput output;
};

struct NetworkRig : NetworkParts, DeskRig {
  explicit NetworkRig(const std::filesystem::path& settingsFile)
      : NetworkParts(settingsFile),
        DeskRig(Options{.today = {}, .systemInfo = false, .network = &output, .settings = &settings}),
        devices(DeskRig::output) {}
  using NetworkParts::output;  // the OLA output; the device frames go to `devices`
  RecordingDmxOutput& devices;
};

}  // namespace velorix::testing
