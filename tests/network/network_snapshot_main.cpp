// Renders the network output's window in each of its statuses to PNG
// files, offscreen, for a person to look at. Argument: the folder for the
// files (default: the working folder). Fails on a Qt warning.
#include <memory>

#include "desk/hoofdblad.h"
#include "network/fake_ola.h"
#include "network/network_output_window.h"
#include "network/ola_output.h"
#include "snapshot_rig.h"

int main(int argc, char** argv) {
  using namespace velorix;
  testing::SnapshotProgram program(argc, argv);
  if (!program.ready()) return 1;
  bool ok = true;
  std::int64_t now = 0;
  {
    auto fake = std::make_unique<network::FakeOlaBackend>();
    network::FakeOlaBackend& ola = *fake;
    network::OlaOutput output(std::move(fake));
    testing::SnapshotRig rig({.network = &output});
    Network_Output& w = rig.desk.window<Network_Output>();
    const auto step = [&] {
      rig.desk.Hoofdblad().Timer1_Timer();
      output.stepSender(now += 1'000'000'000);
      w.Status_Timer_Timer();
    };
    w.show();
    ok = rig.save(w, program.file("network_output_off.png")) && ok;
    w.Enabled.userClick();
    ok = rig.save(w, program.file("network_output_connecting.png")) && ok;
    w.Universe.userReplace("12");
    w.Universe.userLeave();
    step();
    ok = rig.save(w, program.file("network_output_sending.png")) && ok;
    ola.setDaemonRunning(false);
    step();
    ok = rig.save(w, program.file("network_output_no_daemon.png")) && ok;
    ola.setDaemonRunning(true);
    ola.failWith("Connection reset by peer");
    step();
    ok = rig.save(w, program.file("network_output_ola_error.png")) && ok;
  }
  {
    auto fake = std::make_unique<network::FakeOlaBackend>();
    fake->setAvailable(false);
    network::OlaOutput output(std::move(fake));
    testing::SnapshotRig rig({.network = &output});
    Network_Output& w = rig.desk.window<Network_Output>();
    w.show();
    ok = rig.save(w, program.file("network_output_not_available.png")) && ok;
  }
  return program.exitCode(ok);
}
