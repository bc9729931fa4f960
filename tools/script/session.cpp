#include "session.h"

#include "app/desk.h"
#include "output/dmx_output.h"

namespace velorix::script {
namespace {

Platform withDevices(Platform p, DeviceBackends& devices) {
  p.devices = &devices;
  return p;
}

}  // namespace

Session::Session(std::function<void(const std::string&)> emit)
    : platform_(std::make_unique<FakePlatform>(std::move(emit))),
      // The USB fake's wire runs on the desk's virtual time.
      devices_(std::make_unique<FakeDevices>([this] { return platform_->timers().now(); })),
      backends_(devices_->backends()),
      desk_(std::make_unique<Desk>(withDevices(platform_->platform(), backends_))),
      resolver_(*desk_) {
  desk_->start();
  desk_->collectGarbage();
}

Session::~Session() {
  // The windows stop their timers with the host, so the desk goes first.
  desk_.reset();
  devices_.reset();
  platform_.reset();
}

ReadingSources Session::sources() { return ReadingSources{*desk_, *platform_, *devices_}; }

}  // namespace velorix::script
