#include "network/network_hand_over.h"

#include "app/desk.h"
#include "base/desk_state.h"
#include "network/ola_output.h"

namespace velorix {

void handOverToNetwork(Desk& desk, int intervalMs) {
  // DMX_Out holds a spare element after the 512 addresses; it is not sent.
  const std::span<const std::uint8_t, network::kFrameSize> frame(desk.state().DMX_Out.data(), network::kFrameSize);
  desk.olaOutput().handOver(frame, intervalMs);
}

}  // namespace velorix
