#include <algorithm>

#include "toolkit/timer.h"
#include "toolkit/timer_host.h"

namespace velorix::toolkit {

void VirtualTimerHost::start(Timer& t) {
  stop(t);
  entries_.push_back({&t, now_ + t.interval(), nextSeq_++});
}

void VirtualTimerHost::stop(Timer& t) {
  std::erase_if(entries_, [&](const Entry& e) { return e.timer == &t; });
}

void VirtualTimerHost::advance(double ms) {
  const double end = now_ + ms;
  for (;;) {
    auto next = std::min_element(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) {
      return a.due < b.due || (a.due == b.due && a.seq < b.seq);
    });
    if (next == entries_.end() || next->due > end) break;
    now_ = next->due;
    Timer* t = next->timer;
    // The next period counts from this due time; it keeps its place among ties.
    next->due += std::max(1, t->interval());
    next->seq = nextSeq_++;
    t->fire();  // may stop or restart timers, even itself
  }
  now_ = end;
}

bool VirtualTimerHost::isRunning(const Timer& t) const {
  return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.timer == &t; });
}

double VirtualTimerHost::dueTime(const Timer& t) const {
  for (const Entry& e : entries_)
    if (e.timer == &t) return e.due;
  return -1;
}

}  // namespace velorix::toolkit
