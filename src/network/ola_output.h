#pragma once
// The desk's OLA output: beside whatever device the desk drives, every
// output tick hands its DMX frame to a mailbox, and a sender that owns the
// OLA client sends the newest frame to one OLA universe on a clock of its
// own at the output interval. The tick only copies (no lock, no
// allocation, no wait); the sender drops the frames it could not send and
// reconnects with a back-off when the daemon goes away or comes back.
//
// Threads: handOver() is the tick's; settings(), apply(), status() and
// counts() are the user interface's; stepSender() belongs to the sender
// alone (its own thread in the program, the test's or runner's clock
// otherwise). They meet only in atomics, the mailbox and a status that the
// sender writes under a short lock that the tick never takes.
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <thread>

#include "network/frame_mailbox.h"
#include "network/ola_backend.h"

namespace velorix::network {

inline constexpr int kFirstUniverse = 1;
inline constexpr int kLastUniverse = 65535;

// What the operator chose.
struct NetworkSettings {
  bool enabled = false;
  int universe = kFirstUniverse;
  bool operator==(const NetworkSettings&) const = default;
};

// What the sender last found.
enum class LinkState {
  Idle,          // off, or not yet looked at since it was turned on
  NotAvailable,  // a build without OLA
  Sending,       // connected: each period sends the newest frame
  NoDaemon,      // nothing answers on the daemon's port; retrying
  Failed,        // OLA gave an error; retrying
};

struct LinkStatus {
  LinkState state = LinkState::Idle;
  int universe = kFirstUniverse;
  std::string error;  // Failed: OLA's own words
  bool operator==(const LinkStatus&) const = default;
};

// The sender's counts since it started.
struct SenderCounts {
  long long sent = 0;     // frames OLA took
  long long dropped = 0;  // periods whose frame could not be sent (no daemon, a failed send)
  long long skipped = 0;  // frames of the tick overwritten before the sender took them
};

// The status line of the network output's window.
std::string statusText(bool available, const NetworkSettings& wanted, const LinkStatus& found);

class OlaOutput {
 public:
  // The first retry after a failed connection, and the longest wait
  // between retries (each failure doubles the wait up to it).
  static constexpr std::int64_t kFirstRetryNs = 100'000'000;
  static constexpr std::int64_t kLongestRetryNs = 1'000'000'000;

  explicit OlaOutput(std::unique_ptr<OlaBackend> backend);
  ~OlaOutput();
  OlaOutput(const OlaOutput&) = delete;
  OlaOutput& operator=(const OlaOutput&) = delete;

  bool available() const { return backend_->available(); }

  // --- The output tick ---------------------------------------------------
  // Copies the frame for the sender and tells it the output interval.
  void handOver(std::span<const std::uint8_t, kFrameSize> frame, int intervalMs) noexcept;

  // --- The user interface ------------------------------------------------
  NetworkSettings settings() const;
  void apply(const NetworkSettings& wanted);
  LinkStatus status() const;
  // Changes whenever status() does: a window polls it cheaply.
  std::uint64_t statusVersion() const { return statusVersion_.load(std::memory_order_acquire); }
  SenderCounts counts() const;

  // --- The sender --------------------------------------------------------
  // Runs the sender on a thread of its own with absolute sleeps; the
  // destructor (or stopSenderThread) stops it and lets go of the daemon.
  void startSenderThread();
  void stopSenderThread();
  bool senderThreadRunning() const { return thread_.joinable(); }
  // One period of the sender at `nowNs` on the caller's clock, for a caller
  // that keeps the time (tests, the scenario runner). Never call it while
  // the sender thread runs.
  void stepSender(std::int64_t nowNs);
  // The period the sender keeps: the output interval the tick told it.
  int senderIntervalMs() const { return intervalMs_.load(std::memory_order_relaxed); }

 private:
  void runSenderThread();
  bool connectNow(std::int64_t nowNs, int universe);
  void publish(const LinkStatus& status);

  const std::unique_ptr<OlaBackend> backend_;
  FrameMailbox mailbox_;
  std::atomic<bool> enabled_{false};
  std::atomic<int> universe_{kFirstUniverse};
  std::atomic<int> intervalMs_{70};

  // Written by the sender, read by the user interface.
  mutable std::mutex statusMutex_;
  LinkStatus status_;
  std::atomic<std::uint64_t> statusVersion_{0};
  std::atomic<long long> sent_{0}, dropped_{0}, skipped_{0};

  // The sender's own.
  struct SenderSide {
    bool connected = false;
    bool haveFrame = false;
    std::uint64_t lastFrameNumber = 0;
    std::int64_t retryAt = 0;
    std::int64_t retryWait = kFirstRetryNs;
    LinkStatus published;
  } sender_;
  std::thread thread_;
  std::atomic<bool> stop_{false};
};

}  // namespace velorix::network
