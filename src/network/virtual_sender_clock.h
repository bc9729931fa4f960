#pragma once
// The network sender on virtual time, for the tests and the scenario
// runner: a timer of the host steps the sender once per output interval,
// as the sender thread does in the program. The timer starts when the
// clock is made; at a time the desk's output tick is also due, the timer
// started first fires first.
#include <memory>

#include "toolkit/dialogs.h"
#include "toolkit/timer_host.h"

namespace velorix::network {

class OlaOutput;

class VirtualSenderClock {
 public:
  VirtualSenderClock(OlaOutput& output, toolkit::TimerHost& timers, toolkit::Dialogs& dialogs);
  ~VirtualSenderClock();
  VirtualSenderClock(const VirtualSenderClock&) = delete;
  VirtualSenderClock& operator=(const VirtualSenderClock&) = delete;

 private:
  class ClockWindow;
  std::unique_ptr<ClockWindow> window_;
};

}  // namespace velorix::network
