#pragma once
// Talks to an OLA daemon through OLA's own client API, as any other OLA
// client would: reads a universe back, and patches a device's output port
// to a universe (a universe exists in OLA once a port is patched to it).
#include <cstdint>
#include <optional>
#include <string>

#include "network/frame_mailbox.h"

namespace velorix::testing {

// The daemon's present data of the universe, padded with zeros to 512
// addresses; nullopt when it has none or did not answer within a second.
std::optional<network::DmxFrame> fetchUniverse(std::uint16_t rpcPort, unsigned universe);

// Patches output port `port` of the device with that alias to the
// universe; "" when done, else OLA's error.
std::string patchOutputPort(std::uint16_t rpcPort, unsigned deviceAlias, unsigned port, unsigned universe);

}  // namespace velorix::testing
