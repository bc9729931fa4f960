#include "network/frame_mailbox.h"

#include <algorithm>

namespace velorix::network {

void FrameMailbox::put(std::span<const std::uint8_t, kFrameSize> frame) noexcept {
  Slot& slot = slots_[back_];
  std::copy(frame.begin(), frame.end(), slot.frame.begin());
  slot.number = ++written_;
  // Release: the frame is complete before the reader can take the buffer;
  // acquire: the buffer handed back is one the reader has let go of.
  back_ = middle_.exchange(back_ | kFresh, std::memory_order_acq_rel) & ~kFresh;
}

bool FrameMailbox::take() noexcept {
  if ((middle_.load(std::memory_order_relaxed) & kFresh) == 0) return false;
  front_ = middle_.exchange(front_, std::memory_order_acq_rel) & ~kFresh;
  return true;
}

}  // namespace velorix::network
