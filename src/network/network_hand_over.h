#pragma once
// The output tick's part in the network output: the frame just mixed and
// the output interval go to the OLA sender's mailbox. A copy, no more: no
// lock, no allocation, no wait.

namespace velorix {

class Desk;

void handOverToNetwork(Desk& desk, int intervalMs);

}  // namespace velorix
