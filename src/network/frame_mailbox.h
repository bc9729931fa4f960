#pragma once
// The hand-over of DMX frames from the output tick to the network sender:
// one writer (the tick) and one reader (the sender thread), three buffers
// that change hands through one atomic exchange. The writer always has a
// buffer of its own to fill and the reader always reads a buffer the writer
// cannot touch, so neither side ever waits, locks or allocates, and the
// reader takes the newest frame: a frame it never took is overwritten by
// the next one, not queued.
#include <array>
#include <atomic>
#include <cstdint>
#include <span>

namespace velorix::network {

inline constexpr std::size_t kFrameSize = 512;
using DmxFrame = std::array<std::uint8_t, kFrameSize>;

class FrameMailbox {
 public:
  // The writer: copies the frame in and makes it the newest. Wait-free.
  void put(std::span<const std::uint8_t, kFrameSize> frame) noexcept;

  // The reader: when a frame came in since the last take, makes it the
  // reader's own and returns true; `frame()` then reads it until the next
  // take. Wait-free.
  bool take() noexcept;
  // The reader's frame (all zero before the first take).
  const DmxFrame& frame() const noexcept { return slots_[front_].frame; }
  // How many frames the writer had put when the reader's frame was put
  // (0 before the first take): the gaps between takes are frames that
  // were overwritten before the reader came.
  std::uint64_t frameNumber() const noexcept { return slots_[front_].number; }

 private:
  struct alignas(64) Slot {
    DmxFrame frame{};
    std::uint64_t number = 0;
  };
  static constexpr unsigned kFresh = 4;  // the middle buffer holds a frame not yet taken

  std::array<Slot, 3> slots_{};
  unsigned back_ = 0;                   // the writer's buffer
  alignas(64) std::atomic<unsigned> middle_{1};  // the buffer in between (+ kFresh)
  alignas(64) unsigned front_ = 2;      // the reader's buffer
  std::uint64_t written_ = 0;           // the writer's count
};

}  // namespace velorix::network
