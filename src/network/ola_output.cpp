/*
 * Joins the tick, the user interface and the sender through shared values. Frames and the interval
 * go in by handOver(), the operator's choice by apply(), and the sender's findings come back
 * through publish() to status(). statusText() puts choice and findings together into one line.
 */
#include "network/ola_output.h"

namespace velorix::network {

std::string statusText(bool available, const NetworkSettings& wanted, const LinkStatus& found) {
  if (!available || found.state == LinkState::NotAvailable)
    return "Network output is not available: this desk was built without OLA";
  // Tested before the sender's state, so switching off shows at once, even if the last finding was
  // Sending.
  if (!wanted.enabled) return "Network output is off";
  switch (found.state) {
    case LinkState::Sending: return "Sending to OLA universe " + std::to_string(found.universe);
    case LinkState::NoDaemon: return "OLA daemon not running - retrying";
    case LinkState::Failed: return found.error;
    default: return "Connecting to the OLA daemon...";
  }
}

// A null backend is replaced, so backend_ can be used without a check.
OlaOutput::OlaOutput(std::unique_ptr<OlaBackend> backend)
    : backend_(backend ? std::move(backend) : std::make_unique<MissingOlaBackend>()) {
  // Both copies start equal, so publish() does not count this state as a change.
  if (!available()) status_.state = sender_.published.state = LinkState::NotAvailable;
}

OlaOutput::~OlaOutput() { stopSenderThread(); }

void OlaOutput::handOver(std::span<const std::uint8_t, kFrameSize> frame, int intervalMs) noexcept {
  // Always, on or off: the sender that is turned on starts from this tick's
  // frame, never from one left over from before it was turned off.
  intervalMs_.store(intervalMs, std::memory_order_relaxed);
  // Put after the interval is stored, so a sender that takes this frame also sees its interval.
  mailbox_.put(frame);
}

NetworkSettings OlaOutput::settings() const {
  return NetworkSettings{enabled_.load(std::memory_order_relaxed), universe_.load(std::memory_order_relaxed)};
}

void OlaOutput::apply(const NetworkSettings& wanted) {
  int universe = wanted.universe;
  if (universe < kFirstUniverse || universe > kLastUniverse) universe = kFirstUniverse;
  universe_.store(universe, std::memory_order_relaxed);
  // Stored last with release: a thread that reads enabled_ with acquire and finds it on also sees
  // the universe set above.
  enabled_.store(wanted.enabled && available(), std::memory_order_release);
}

LinkStatus OlaOutput::status() const {
  std::lock_guard lock(statusMutex_);
  return status_;
}

SenderCounts OlaOutput::counts() const {
  return SenderCounts{sent_.load(std::memory_order_relaxed), dropped_.load(std::memory_order_relaxed),
                      skipped_.load(std::memory_order_relaxed)};
}

void OlaOutput::publish(const LinkStatus& status) {
  // Compared without the lock, since published is the sender's own copy; an unchanged status costs
  // no lock and no redraw.
  if (status == sender_.published) return;
  sender_.published = status;
  {
    std::lock_guard lock(statusMutex_);
    status_ = status;
  }
  // Raised after the status is written, so whoever sees the new number can read the new status.
  statusVersion_.fetch_add(1, std::memory_order_release);
}

}  // namespace velorix::network
