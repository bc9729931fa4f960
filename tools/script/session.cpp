#include "session.h"

#include "app/desk.h"
#include "net_fakes.h"
#include "output/dmx_output.h"

namespace velorix::script {
namespace {

Platform withDevices(Platform p, DeviceBackends& devices, NetworkFakes& network) {
  p.devices = &devices;
  p.network = network.output.get();
  return p;
}

}  // namespace

Session::Session(std::function<void(const std::string&)> emit)
    : platform_(std::make_unique<FakePlatform>(std::move(emit))),
      // The USB fake's wire runs on the desk's virtual time.
      devices_(std::make_unique<FakeDevices>([this] { return platform_->timers().now(); })),
      backends_(devices_->backends()),
      network_(std::make_unique<NetworkFakes>()),
      desk_(std::make_unique<Desk>(withDevices(platform_->platform(), backends_, *network_))),
      resolver_(*desk_) {
  desk_->start();
  desk_->collectGarbage();
  network_->startClock(platform_->timers(), platform_->dialogs());
}

Session::~Session() {
  // The windows stop their timers with the host, so the desk goes first.
  desk_.reset();
  network_.reset();
  devices_.reset();
  platform_.reset();
}

ReadingSources Session::sources() { return ReadingSources{*desk_, *platform_, *devices_, *network_}; }

}  // namespace velorix::script
