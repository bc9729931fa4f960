// The tick's mailbox: the reader gets the newest frame, whole, and never a
// frame twice; a frame it did not take is overwritten, not queued.
#include "network/frame_mailbox.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace velorix::network {
namespace {

DmxFrame filled(std::uint8_t v) {
  DmxFrame f;
  f.fill(v);
  return f;
}

TEST(FrameMailbox, TheReaderTakesTheNewestFrameOnceAndCountsTheOnesItMissed) {
  FrameMailbox box;
  EXPECT_FALSE(box.take());
  EXPECT_EQ(box.frame(), DmxFrame{});
  box.put(filled(1));
  box.put(filled(2));
  box.put(filled(3));
  ASSERT_TRUE(box.take());
  EXPECT_EQ(box.frame(), filled(3));
  EXPECT_EQ(box.frameNumber(), 3u);  // frames 1 and 2 were overwritten
  EXPECT_FALSE(box.take());          // nothing new: the reader keeps frame 3
  EXPECT_EQ(box.frame(), filled(3));
  box.put(filled(4));
  ASSERT_TRUE(box.take());
  EXPECT_EQ(box.frame(), filled(4));
  EXPECT_EQ(box.frameNumber(), 4u);
}

// A writer and a reader at full speed: every frame the reader sees is whole
// (all 512 bytes from one put) and frame numbers only go up.
TEST(FrameMailbox, AReaderOnAnotherThreadNeverSeesATornOrOlderFrame) {
  FrameMailbox box;
  std::atomic<bool> done{false};
  constexpr int kFrames = 200000;
  std::thread writer([&] {
    for (int i = 1; i <= kFrames; ++i) box.put(filled(static_cast<std::uint8_t>(i)));
    done = true;
  });
  std::uint64_t last = 0;
  long taken = 0, torn = 0, backwards = 0;
  for (;;) {
    const bool finished = done.load();
    if (!box.take()) {
      if (finished) break;  // every put came before `done`: none is left untaken
      continue;
    }
    ++taken;
    const DmxFrame& f = box.frame();
    for (std::uint8_t b : f)
      if (b != f[0]) {
        ++torn;
        break;
      }
    if (f[0] != static_cast<std::uint8_t>(box.frameNumber())) ++torn;
    if (box.frameNumber() <= last) ++backwards;
    last = box.frameNumber();
  }
  writer.join();
  EXPECT_GT(taken, 0);
  EXPECT_EQ(torn, 0);
  EXPECT_EQ(backwards, 0);
  EXPECT_EQ(last, static_cast<std::uint64_t>(kFrames));  // the last frame is never lost
}

}  // namespace
}  // namespace velorix::network
