// The sender on a thread of its own: one step per output interval, woken by
// absolute sleeps on the monotonic clock, so the frames keep their period
// however busy the user interface is. A period that was missed (the thread
// was held up) is skipped, not made up with a burst of frames.
#include <pthread.h>
#include <sched.h>
#include <sys/prctl.h>
#include <time.h>

#include <algorithm>
#include <cerrno>
#include <csignal>

#include "network/ola_output.h"

namespace velorix::network {
namespace {

constexpr std::int64_t kNsPerMs = 1'000'000;
constexpr std::int64_t kNsPerSecond = 1'000'000'000;
// How long a sleep runs before it looks whether the thread is to stop.
constexpr std::int64_t kStopCheckNs = 50 * kNsPerMs;

std::int64_t monotonicNow() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<std::int64_t>(t.tv_sec) * kNsPerSecond + t.tv_nsec;
}

void sleepUntil(std::int64_t whenNs) {
  timespec t{};
  t.tv_sec = static_cast<time_t>(whenNs / kNsPerSecond);
  t.tv_nsec = static_cast<long>(whenNs % kNsPerSecond);
  while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &t, nullptr) == EINTR) {
  }
}

}  // namespace

void OlaOutput::startSenderThread() {
  if (thread_.joinable()) return;
  stop_.store(false, std::memory_order_relaxed);
  thread_ = std::thread([this] { runSenderThread(); });
}

void OlaOutput::stopSenderThread() {
  if (!thread_.joinable()) return;
  stop_.store(true, std::memory_order_release);
  thread_.join();
}

void OlaOutput::runSenderThread() {
  pthread_setname_np(pthread_self(), "velorix-ola");
  // A write to a daemon that has gone away raises SIGPIPE on this thread:
  // blocked here, it leaves the write to fail, and the sender reconnects.
  sigset_t pipe;
  sigemptyset(&pipe);
  sigaddset(&pipe, SIGPIPE);
  pthread_sigmask(SIG_BLOCK, &pipe, nullptr);
  // Wake at the very time asked for, not up to the default 50 us later.
  prctl(PR_SET_TIMERSLACK, 1UL, 0UL, 0UL, 0UL);
  // Where the system lets a user have it (root, or an rtprio limit), a low
  // real-time priority keeps the period steady while the desk is busy; the
  // thread sleeps nearly all of its time. Elsewhere it runs as it is.
  sched_param realTime{};
  realTime.sched_priority = 10;
  pthread_setschedparam(pthread_self(), SCHED_FIFO, &realTime);

  std::int64_t next = monotonicNow();
  while (!stop_.load(std::memory_order_acquire)) {
    stepSender(monotonicNow());
    const std::int64_t period = std::max(1, senderIntervalMs()) * kNsPerMs;
    next += period;
    const std::int64_t now = monotonicNow();
    if (next <= now) next = now + period;
    // The last part of the wait ends exactly at `next`; the parts before it
    // let a stop through within kStopCheckNs.
    while (next - monotonicNow() > kStopCheckNs && !stop_.load(std::memory_order_acquire))
      sleepUntil(monotonicNow() + kStopCheckNs);
    if (!stop_.load(std::memory_order_acquire)) sleepUntil(next);
  }
  if (sender_.connected) backend_->disconnect();
  sender_.connected = false;
}

}  // namespace velorix::network
