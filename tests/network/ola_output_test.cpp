// The network sender against a fake daemon on a clock the test keeps: the
// frames it sends, the back-off of its retries, what an outage costs, and
// the status line the window shows.
#include "network/ola_output.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <vector>

#include "network/fake_ola.h"

namespace velorix::network {
namespace {

constexpr std::int64_t kMs = 1'000'000;

DmxFrame frameOf(std::uint8_t first, std::uint8_t last = 0) {
  DmxFrame f{};
  f[0] = first;
  f[511] = last;
  return f;
}

struct Sender {
  FakeOlaBackend* ola;
  OlaOutput output;
  std::int64_t now = 0;

  Sender() : Sender(std::make_unique<FakeOlaBackend>()) {}
  explicit Sender(std::unique_ptr<FakeOlaBackend> fake) : ola(fake.get()), output(std::move(fake)) {}

  void on(int universe = 1) { output.apply({true, universe}); }
  // `periods` output intervals of 70 ms: a tick hands over, the sender steps.
  void run(int periods, std::uint8_t level = 10) {
    for (int i = 0; i < periods; ++i) {
      output.handOver(frameOf(level, level), 70);
      output.stepSender(now);
      now += 70 * kMs;
    }
  }
};

TEST(OlaSender, SendsTheNewestFrameToTheChosenUniverseOncePerPeriod) {
  Sender s;
  s.run(3);
  EXPECT_EQ(s.ola->frames(), 0);  // off until the operator turns it on
  EXPECT_EQ(s.ola->attempts(), 0);
  s.on(9);
  s.output.handOver(frameOf(1), 70);
  s.output.handOver(frameOf(2, 99), 70);  // the tick ran twice: only the newest goes
  s.output.stepSender(s.now);
  EXPECT_EQ(s.ola->frames(9), 1);
  EXPECT_EQ(s.ola->frame(9), frameOf(2, 99));
  EXPECT_EQ(s.output.counts().skipped, 1);
  // A period without a new frame sends the last one again: the wire keeps its period.
  s.output.stepSender(s.now += 70 * kMs);
  EXPECT_EQ(s.ola->frames(9), 2);
  EXPECT_EQ(s.ola->frame(9), frameOf(2, 99));
  EXPECT_EQ(s.output.status(), (LinkStatus{LinkState::Sending, 9, {}}));
  // Another universe from the next period on, on the same connection.
  s.output.apply({true, 300});
  s.run(1, 5);
  EXPECT_EQ(s.ola->frame(300), frameOf(5, 5));
  EXPECT_EQ(s.ola->connects(), 1);
}

TEST(OlaSender, TurningItOffLetsGoOfTheDaemonAndNoOldFrameComesBackAfter) {
  Sender s;
  s.on();
  s.run(2, 10);
  s.output.apply({false, 1});
  s.run(3, 20);
  EXPECT_FALSE(s.ola->connected());
  EXPECT_EQ(s.ola->frames(), 2);
  EXPECT_EQ(s.output.status().state, LinkState::Idle);
  s.on();
  s.output.stepSender(s.now);  // no tick in between: the frame of the last tick, not one from before
  EXPECT_EQ(s.ola->frame(1), frameOf(20, 20));
  EXPECT_EQ(s.ola->connects(), 2);
}

TEST(OlaSender, RetriesAfterATenthOfASecondDoublingUpToOneSecond) {
  Sender s;
  s.ola->setDaemonRunning(false);
  s.on();
  std::vector<std::int64_t> attempts;
  for (std::int64_t t = 0; t <= 3600 * kMs; t += 10 * kMs) {
    const long before = s.ola->attempts();
    s.output.stepSender(t);
    if (s.ola->attempts() != before) attempts.push_back(t / kMs);
  }
  EXPECT_EQ(attempts, (std::vector<std::int64_t>{0, 100, 300, 700, 1500, 2500, 3500}));
  EXPECT_EQ(s.output.status(), (LinkStatus{LinkState::NoDaemon, 1, {}}));
}

// The daemon goes away for 20 periods and comes back: only the frames of
// the outage and of the wait for the next retry are lost, and the frames
// after it are the newest, one per period.
TEST(OlaSender, AnOutageCostsOnlyItsOwnFramesAndSendingResumesByItself) {
  Sender s;
  s.on();
  s.run(10);
  s.ola->setDaemonRunning(false);
  s.run(20);
  EXPECT_EQ(s.output.status().state, LinkState::NoDaemon);
  s.ola->setDaemonRunning(true);
  // Retries after 0.1, 0.2, 0.4, 0.8 s: the fourth failed retry was at
  // 1.05 s into the outage and the next is 1 s after it; at most 15 periods.
  int waited = 0;
  while (s.output.status().state != LinkState::Sending && waited < 30) {
    s.run(1, 77);
    ++waited;
  }
  EXPECT_LE(waited, 15);
  const SenderCounts c = s.output.counts();
  EXPECT_EQ(c.sent, 10 + 1);
  EXPECT_EQ(c.dropped, 20 + waited - 1);
  EXPECT_EQ(c.sent + c.dropped, 10 + 20 + waited);  // every period either sent or dropped, none twice
  EXPECT_EQ(s.ola->frame(1), frameOf(77, 77));
  s.run(5, 78);
  EXPECT_EQ(s.output.counts().sent, 11 + 5);
}

TEST(OlaSender, ADaemonThatRestartedBetweenTwoPeriodsLosesNoFrame) {
  Sender s;
  s.on();
  s.run(3);
  s.ola->setDaemonRunning(false);  // its connection is gone...
  s.ola->setDaemonRunning(true);   // ...and it is back before the next period
  s.run(3);
  EXPECT_EQ(s.output.counts().dropped, 0);
  EXPECT_EQ(s.ola->frames(), 6);
  EXPECT_EQ(s.ola->connects(), 2);
}

TEST(OlaSender, OlaErrorsShowInOlasOwnWordsAndTheSenderKeepsTrying) {
  Sender s;
  s.on(4);
  s.run(1);
  s.ola->failWith("Universe 4 is locked");
  s.run(1);
  EXPECT_EQ(s.output.status(), (LinkStatus{LinkState::Failed, 4, "Universe 4 is locked"}));
  s.ola->failNothing();
  s.run(5);
  EXPECT_EQ(s.output.status().state, LinkState::Sending);
}

TEST(OlaSender, ABuildWithoutOlaOffersNothingToTurnOn) {
  OlaOutput missing(nullptr);
  EXPECT_FALSE(missing.available());
  missing.apply({true, 3});
  EXPECT_FALSE(missing.settings().enabled);
  missing.stepSender(0);
  EXPECT_EQ(missing.status().state, LinkState::NotAvailable);
}

TEST(OlaSender, TheWindowsStatusLine) {
  struct Case {
    bool available;
    NetworkSettings wanted;
    LinkStatus found;
    const char* text;
  };
  const Case cases[] = {
      {false, {true, 1}, {}, "Network output is not available: this desk was built without OLA"},
      {true, {false, 1}, {LinkState::Sending, 1, {}}, "Network output is off"},
      {true, {true, 1}, {LinkState::Idle, 1, {}}, "Connecting to the OLA daemon..."},
      {true, {true, 65535}, {LinkState::Sending, 65535, {}}, "Sending to OLA universe 65535"},
      {true, {true, 2}, {LinkState::NoDaemon, 2, {}}, "OLA daemon not running - retrying"},
      {true, {true, 2}, {LinkState::Failed, 2, "Connection reset by peer"}, "Connection reset by peer"},
  };
  for (const Case& c : cases) EXPECT_EQ(statusText(c.available, c.wanted, c.found), c.text);
}

// The program's sender: its own thread, its own clock; stopping it is prompt
// even at the longest output interval.
TEST(OlaSenderThread, SendsOnItsOwnAndStopsPromptly) {
  auto fake = std::make_unique<FakeOlaBackend>();
  FakeOlaBackend& ola = *fake;
  OlaOutput output(std::move(fake));
  output.apply({true, 2});
  output.handOver(frameOf(42), 10);
  output.startSenderThread();
  for (int i = 0; i < 200 && ola.frames(2) < 3; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_GE(ola.frames(2), 3);
  EXPECT_EQ(ola.frame(2), frameOf(42));
  output.handOver(frameOf(43), 750);
  std::this_thread::sleep_for(std::chrono::milliseconds(30));
  const auto before = std::chrono::steady_clock::now();
  output.stopSenderThread();
  EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::milliseconds(700));  // less than one period
  EXPECT_FALSE(ola.connected());
}

}  // namespace
}  // namespace velorix::network
