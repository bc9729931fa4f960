/*
 * Runs a repeating timer on a Linux timerfd: start arms it, the notifier calls expired when it can
 * be read, and expire emits timeout while the timer is active. Without a descriptor, start and
 * stop only record the state.
 */
#include "ui/precise_timer.h"

#include <sys/timerfd.h>
#include <time.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <cstdint>

namespace velorix::ui {

namespace {

// tv_nsec must stay below one second: 1500000000 ns becomes 1 s and 500000000 ns.
timespec toTimespec(std::int64_t ns) {
  return {static_cast<time_t>(ns / 1000000000), static_cast<long>(ns % 1000000000)};
}

std::int64_t monotonicNs() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<std::int64_t>(t.tv_sec) * 1000000000 + t.tv_nsec;
}

}  // namespace

PreciseTimer::PreciseTimer(QObject* parent) : QObject(parent) {
  fd_ = timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
  if (fd_ < 0) return;
  notifier_ = new QSocketNotifier(static_cast<qintptr>(fd_), QSocketNotifier::Read, this);
  notifier_->setEnabled(false);
  connect(notifier_, &QSocketNotifier::activated, this, &PreciseTimer::expired);
}

PreciseTimer::~PreciseTimer() {
  // The notifier goes first, so it never watches a closed descriptor.
  delete notifier_;
  if (fd_ >= 0) close(fd_);
}

void PreciseTimer::start(int ms) {
  interval_ = ms;
  active_ = true;
  if (fd_ < 0) return;
  // Intervals below 1 ms, zero and negative included, run at 1 ms.
  const std::int64_t period = static_cast<std::int64_t>(ms < 1 ? 1 : ms) * 1000000;
  itimerspec spec{};
  spec.it_interval = toTimespec(period);
  // The first expiry is an absolute time and the kernel counts the rest from it, so a late read
  // does not shift later ticks.
  spec.it_value = toTimespec(monotonicNs() + period);
  timerfd_settime(fd_, TFD_TIMER_ABSTIME, &spec, nullptr);
  notifier_->setEnabled(true);
}

void PreciseTimer::stop() {
  active_ = false;
  if (fd_ < 0) return;
  // An all-zero it_value disarms a timerfd.
  const itimerspec off{};
  timerfd_settime(fd_, 0, &off, nullptr);
  notifier_->setEnabled(false);
}

void PreciseTimer::expired() {
  // How many grid points have passed since the last read: one tick for all.
  std::uint64_t expiries = 0;
  // The descriptor is non-blocking: if the timer was stopped or set again before this read, it
  // fails and no tick is sent.
  if (read(fd_, &expiries, sizeof expiries) != static_cast<ssize_t>(sizeof expiries) || expiries == 0) return;
  expire();
}

void PreciseTimer::expire() {
  if (active_) emit timeout();
}

}  // namespace velorix::ui
