#pragma once
// A scriptable OLA daemon for the tests and the scenario runner: running or
// not, failing with an error text of OLA's, and what reached each universe.
// Safe to drive from another thread than the sender's.
#include <atomic>
#include <map>
#include <mutex>
#include <string>

#include "network/ola_backend.h"

namespace velorix::network {

class FakeOlaBackend final : public OlaBackend {
 public:
  bool available() const override { return available_.load(); }
  OlaResult connect() override;
  OlaResult send(unsigned universe, const DmxFrame& frame) override;
  void disconnect() override;

  // --- Scripting -----------------------------------------------------------
  // A build without OLA: network output is not available.
  void setAvailable(bool on) { available_.store(on); }
  // The daemon runs, or has gone away (a connection open now is lost).
  void setDaemonRunning(bool on);
  // Every connect and send fails with OLA's words `error` / nothing fails.
  void failWith(std::string error);
  void failNothing();

  // --- Readings ------------------------------------------------------------
  bool connected() const;
  long connects() const;        // successful connections so far
  long attempts() const;        // connections asked for, refused ones too
  long frames() const;          // frames the daemon took, every universe
  long frames(unsigned universe) const;
  // The last frame of that universe (all zero if none came).
  DmxFrame frame(unsigned universe) const;
  // The universe of the last frame, 0 before the first.
  unsigned lastUniverse() const;

 private:
  mutable std::mutex mutex_;
  std::atomic<bool> available_{true};
  bool running_ = true;
  bool connected_ = false;
  std::string error_;
  long connects_ = 0;
  long attempts_ = 0;
  long frames_ = 0;
  unsigned lastUniverse_ = 0;
  std::map<unsigned, DmxFrame> universes_;
  std::map<unsigned, long> counts_;
};

}  // namespace velorix::network
