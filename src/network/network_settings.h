#pragma once
// The network output's settings in the user's settings store, under the
// prefix "network.": enabled (0 or 1), universe (1..65535) and rpc_port
// (the OLA daemon's port; not in the window, 9010 unless set). A value
// that is missing or out of range reads as its default.
#include <cstdint>

#include "network/ola_output.h"

namespace velorix {
class UserSettings;
}

namespace velorix::network {

NetworkSettings readNetworkSettings(const UserSettings& store);
void writeNetworkSettings(UserSettings& store, const NetworkSettings& settings);
std::uint16_t readOlaRpcPort(const UserSettings& store);

}  // namespace velorix::network
