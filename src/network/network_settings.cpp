/*
 * Carries the network settings between the user's store and the sender's types. Reading checks
 * each range; writing only sets numbers in the store, and the caller saves it.
 */
#include "network/network_settings.h"

#include "base/user_settings.h"

namespace velorix::network {
namespace {

constexpr const char* kEnabled = "network.enabled";
constexpr const char* kUniverse = "network.universe";
constexpr const char* kRpcPort = "network.rpc_port";

}  // namespace

NetworkSettings readNetworkSettings(const UserSettings& store) {
  NetworkSettings s;
  // Only a stored 1 turns the output on; a 2 reads as off.
  s.enabled = store.number(kEnabled, 0) == 1;
  const long long universe = store.number(kUniverse, kFirstUniverse);
  // Checked as long long before narrowing: 70000 becomes universe 1.
  s.universe = universe >= kFirstUniverse && universe <= kLastUniverse ? static_cast<int>(universe) : kFirstUniverse;
  return s;
}

void writeNetworkSettings(UserSettings& store, const NetworkSettings& settings) {
  store.setNumber(kEnabled, settings.enabled ? 1 : 0);
  store.setNumber(kUniverse, settings.universe);
}

std::uint16_t readOlaRpcPort(const UserSettings& store) {
  const long long port = store.number(kRpcPort, kOlaDefaultRpcPort);
  // Without the range check, 70000 would wrap to port 4464.
  return port >= 1 && port <= 65535 ? static_cast<std::uint16_t>(port) : kOlaDefaultRpcPort;
}

}  // namespace velorix::network
