#pragma once
// The network output as the runner's desk has it: a scriptable OLA daemon
// behind the desk's OLA output, whose sender runs on the desk's virtual
// time, stepped once per output interval from the moment the desk started.
#include <memory>

#include "network/fake_ola.h"
#include "network/ola_output.h"
#include "network/virtual_sender_clock.h"
#include "target.h"
#include "value.h"

namespace velorix::script {

struct NetworkFakes {
  NetworkFakes();
  ~NetworkFakes();
  // The sender's clock starts: call once the desk has started.
  void startClock(toolkit::TimerHost& timers, toolkit::Dialogs& dialogs);

  network::FakeOlaBackend* ola;  // owned by `output`
  std::unique_ptr<network::OlaOutput> output;
  std::unique_ptr<network::VirtualSenderClock> clock;
};

// The readings netframes, netframe A..B, netuniverse, netconnects, netdropped.
Value netReading(const Target& t, const NetworkFakes& net);

}  // namespace velorix::script
