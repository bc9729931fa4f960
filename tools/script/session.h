#pragma once
// One run of the desk as the runner drives it: the fake platform, the
// fake devices and the desk itself, started as the program starts.
// `restart` makes a new one.
#include <functional>
#include <memory>
#include <string>

#include "fake_platform.h"
#include "output/fake_devices.h"
#include "readings.h"
#include "resolve.h"

namespace velorix {
class Desk;
}  // namespace velorix

namespace velorix::script {

struct NetworkFakes;

class Session {
 public:
  // `emit` receives the transcript lines of the dialogs as they are answered.
  explicit Session(std::function<void(const std::string&)> emit);
  ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  Desk& desk() { return *desk_; }
  FakePlatform& platform() { return *platform_; }
  FakeDevices& devices() { return *devices_; }
  NetworkFakes& network() { return *network_; }
  Resolver& resolver() { return resolver_; }
  ReadingSources sources();

 private:
  std::unique_ptr<FakePlatform> platform_;
  std::unique_ptr<FakeDevices> devices_;
  DeviceBackends backends_;
  std::unique_ptr<NetworkFakes> network_;
  std::unique_ptr<Desk> desk_;
  Resolver resolver_;
};

}  // namespace velorix::script
