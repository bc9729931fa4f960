#include "network/virtual_sender_clock.h"

#include <cmath>

#include "network/ola_output.h"
#include "toolkit/environment.h"
#include "toolkit/timer.h"
#include "toolkit/window.h"

namespace velorix::network {

namespace {
// The window's environment lives before the window that points to it.
struct ClockEnvironment {
  toolkit::Environment clockEnv;
};
}  // namespace

// A window of no desk (never shown, never listed) that only holds the timer.
class VirtualSenderClock::ClockWindow final : private ClockEnvironment, public toolkit::Window {
 public:
  ClockWindow(OlaOutput& output, toolkit::TimerHost& timers, toolkit::Dialogs& dialogs)
      : ClockEnvironment{{timers, dialogs}}, Window(clockEnv, "NetworkSenderClock", ""), output_(output) {
    Clock.onTimer = [this] { step(); };
    Clock.setInterval(output_.senderIntervalMs());
    load();
  }

  toolkit::Timer Clock{*this, "Clock"};

 private:
  void step() {
    const double nowMs = clockEnv.timers.now();
    output_.stepSender(static_cast<std::int64_t>(std::llround(nowMs * 1e6)));
    // The sender follows the output interval the tick told it.
    if (output_.senderIntervalMs() != Clock.interval()) Clock.setInterval(output_.senderIntervalMs());
  }

  OlaOutput& output_;
};

VirtualSenderClock::VirtualSenderClock(OlaOutput& output, toolkit::TimerHost& timers, toolkit::Dialogs& dialogs)
    : window_(std::make_unique<ClockWindow>(output, timers, dialogs)) {}

VirtualSenderClock::~VirtualSenderClock() = default;

}  // namespace velorix::network
