// One period of the network sender: follow the operator's settings, keep
// the connection to the OLA daemon (retrying with a back-off), and send the
// newest frame the tick handed over. A frame that cannot be sent in its
// period is dropped; the next period sends the newest one again.
#include <algorithm>

#include "network/ola_output.h"

namespace velorix::network {

void OlaOutput::stepSender(std::int64_t nowNs) {
  SenderSide& s = sender_;
  const bool enabled = enabled_.load(std::memory_order_acquire);
  const int universe = universe_.load(std::memory_order_relaxed);
  // The newest frame, taken on or off so that none waits from before.
  if (mailbox_.take()) {
    const std::uint64_t number = mailbox_.frameNumber();
    if (s.haveFrame && number > s.lastFrameNumber + 1)
      skipped_.fetch_add(static_cast<long long>(number - s.lastFrameNumber - 1), std::memory_order_relaxed);
    s.lastFrameNumber = number;
    s.haveFrame = true;
  }
  if (!available()) return publish({LinkState::NotAvailable, universe, {}});
  if (!enabled) {
    if (s.connected) backend_->disconnect();
    s.connected = false;
    s.retryAt = 0;
    s.retryWait = kFirstRetryNs;
    return publish({LinkState::Idle, universe, {}});
  }
  if (!s.connected) {
    if (nowNs < s.retryAt || !connectNow(nowNs, universe)) {
      if (s.haveFrame) dropped_.fetch_add(1, std::memory_order_relaxed);
      return;
    }
  }
  if (!s.haveFrame) return publish({LinkState::Sending, universe, {}});
  OlaResult sent = backend_->send(static_cast<unsigned>(universe), mailbox_.frame());
  if (!sent.ok()) {
    // A daemon that restarted since the last period takes a new connection
    // at once: only the frames of the time it was away are lost.
    s.connected = false;
    if (!connectNow(nowNs, universe)) {
      dropped_.fetch_add(1, std::memory_order_relaxed);
      return;
    }
    sent = backend_->send(static_cast<unsigned>(universe), mailbox_.frame());
  }
  if (!sent.ok()) {
    s.connected = false;
    s.retryAt = nowNs + s.retryWait;
    s.retryWait = std::min(s.retryWait * 2, kLongestRetryNs);
    dropped_.fetch_add(1, std::memory_order_relaxed);
    if (sent.kind == OlaResult::Kind::NoDaemon) publish({LinkState::NoDaemon, universe, {}});
    else publish({LinkState::Failed, universe, sent.error});
    return;
  }
  sent_.fetch_add(1, std::memory_order_relaxed);
  publish({LinkState::Sending, universe, {}});
}

bool OlaOutput::connectNow(std::int64_t nowNs, int universe) {
  SenderSide& s = sender_;
  const OlaResult r = backend_->connect();
  if (r.ok()) {
    s.connected = true;
    s.retryWait = kFirstRetryNs;
    return true;
  }
  s.connected = false;
  s.retryAt = nowNs + s.retryWait;
  s.retryWait = std::min(s.retryWait * 2, kLongestRetryNs);
  if (r.kind == OlaResult::Kind::NoDaemon) publish({LinkState::NoDaemon, universe, {}});
  else publish({LinkState::Failed, universe, r.error});
  return false;
}

}  // namespace velorix::network
