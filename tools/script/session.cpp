#include "session.h"

#include "app/desk.h"
#include "output/dmx_output.h"

namespace velorix::script {
namespace {

Platform withOutput(Platform p, DmxOutput& output) {
  p.output = &output;
  return p;
}

}  // namespace

Session::Session(std::function<void(const std::string&)> emit)
    : platform_(std::make_unique<FakePlatform>(std::move(emit))),
      output_(std::make_unique<RecordingDmxOutput>()),
      desk_(std::make_unique<Desk>(withOutput(platform_->platform(), *output_))),
      resolver_(*desk_) {
  desk_->start();
  desk_->collectGarbage();
}

Session::~Session() {
  // The windows stop their timers with the host, so the desk goes first.
  desk_.reset();
  output_.reset();
  platform_.reset();
}

ReadingSources Session::sources() { return ReadingSources{*desk_, *platform_, *output_}; }

}  // namespace velorix::script
