// The network output against a real OLA daemon of its own (temporary
// configuration folder, its own RPC port, no web server, no plugins): the
// frame the mixer made arrives in the universe as it was made, and a
// daemon that is killed and started again costs only the frames of the
// outage, after which sending resumes by itself. Skipped where olad is not
// installed or the desk was built without libola.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "desk/hoofdblad.h"
#include "network/ola_output.h"
#include "network_rig.h"
#include "ola_reader.h"
#include "olad_process.h"

namespace velorix::testing {
namespace {

using Clock = std::chrono::steady_clock;

// Waits up to `seconds` for the daemon's universe to hold `frame`.
bool arrives(std::uint16_t port, unsigned universe, const network::DmxFrame& frame, double seconds = 5) {
  const auto end = Clock::now() + std::chrono::duration<double>(seconds);
  while (Clock::now() < end) {
    if (fetchUniverse(port, universe) == frame) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return false;
}

network::DmxFrame frameOf(const DeskState& s) {
  network::DmxFrame f{};
  std::copy(s.DMX_Out.begin(), s.DMX_Out.begin() + 512, f.begin());
  return f;
}

constexpr unsigned kUniverse = 42;

// A desk whose OLA output talks to the real daemon on its own thread.
struct RealOutput {
  explicit RealOutput(std::uint16_t port) : output(network::makeOlaClientBackend(port)) {}
  UserSettings settings;
  network::OlaOutput output;
};

struct RealDesk : RealOutput, DeskRig {
  explicit RealDesk(std::uint16_t port)
      : RealOutput(port), DeskRig(Options{.today = {}, .systemInfo = false, .network = &output, .settings = &settings}) {
    output.apply({true, static_cast<int>(kUniverse)});
    output.startSenderThread();
  }
  using RealOutput::output;
};

class RealOlad : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!network::olaClientAvailable()) GTEST_SKIP() << "this desk was built without libola";
    if (OladProcess::program().empty()) GTEST_SKIP() << "olad is not installed (Debian package ola)";
    ASSERT_TRUE(olad.start()) << olad.why();
    patch();
  }
  // The universe exists in OLA once a port is patched to it: the dummy
  // device's output port, as an operator patches an Art-Net or E1.31 port.
  void patch() { ASSERT_EQ(patchOutputPort(olad.rpcPort(), 1, 0, kUniverse), "") << olad.log(); }
  OladProcess olad{{{"dummy", "dummy_device_count = 1"}}};
};

TEST_F(RealOlad, TheMixersFrameArrivesAndAnOutageCostsOnlyItsOwnFrames) {
  RealDesk d(olad.rpcPort());
  DeskState& s = d.desk.state();
  Hoofdblad& main = d.desk.Hoofdblad();
  // Every address patched, 32 levels 0..248 and the spare 33 that is always dark.
  for (int a = 0; a < 512; ++a) s.Patch_Table[a] = static_cast<std::int16_t>(a % 33 + 1);
  for (int c = 0; c < 32; ++c) main.Slider1[c].setValue(255 - c * 8);
  main.Timer1_Timer();
  const network::DmxFrame first = frameOf(s);
  EXPECT_EQ(first[1], 8);
  EXPECT_EQ(first[32], 0);
  ASSERT_TRUE(arrives(olad.rpcPort(), kUniverse, first)) << olad.log();
  EXPECT_EQ(d.output.status().state, network::LinkState::Sending);

  // The daemon is killed and started again on the same port.
  const network::SenderCounts before = d.output.counts();
  const auto down = Clock::now();
  olad.kill();
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  EXPECT_EQ(d.output.status().state, network::LinkState::NoDaemon);
  ASSERT_TRUE(olad.start()) << olad.why();
  const auto up = Clock::now();
  patch();  // a daemon killed at once may not have kept its patch
  main.Slider1[0].setValue(0);  // a new frame after the restart
  main.Timer1_Timer();
  const network::DmxFrame second = frameOf(s);
  ASSERT_TRUE(arrives(olad.rpcPort(), kUniverse, second)) << "sending did not resume by itself\n" << olad.log();
  const auto resumed = Clock::now();

  const network::SenderCounts after = d.output.counts();
  const double outageMs = std::chrono::duration<double, std::milli>(up - down).count();
  const double untilResumedMs = std::chrono::duration<double, std::milli>(resumed - down).count();
  const long long dropped = after.dropped - before.dropped;
  // Lost: the periods the daemon was away, plus at most the wait for the
  // next retry (1 s at most) once it was back, and one for the period the
  // kill fell in. Nothing is queued: every period after it sends once.
  EXPECT_GT(dropped, 0);
  EXPECT_LE(dropped, static_cast<long long>((outageMs + network::OlaOutput::kLongestRetryNs / 1e6) / 70) + 2)
      << "outage " << outageMs << " ms, resumed after " << untilResumedMs << " ms";
  std::printf("outage %.0f ms (resumed after %.0f ms): %lld frames dropped at 70 ms\n", outageMs, untilResumedMs,
              dropped);
  d.output.stopSenderThread();
}

}  // namespace
}  // namespace velorix::testing
