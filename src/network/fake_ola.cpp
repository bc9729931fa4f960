/*
 * Plays the daemon's side from a few scripted values. connect() and send() check them under one
 * mutex, then either record what arrived or answer with the scripted failure. A send needs a
 * successful connect before it, and a failed send closes the connection again. The setters and
 * readings below take the same mutex, so a script can change the outcome between two calls of the
 * sender.
 */
#include "network/fake_ola.h"

namespace velorix::network {

OlaResult FakeOlaBackend::connect() {
  std::lock_guard lock(mutex_);
  // Cleared first, so a refusal below leaves the old connection closed; the attempt is counted
  // before the checks, so refused ones count too.
  connected_ = false;
  ++attempts_;
  if (!available_) return OlaResult::failed("network output is not available");
  if (!running_) return OlaResult::noDaemon();
  if (!error_.empty()) return OlaResult::failed(error_);
  connected_ = true;
  ++connects_;
  return OlaResult::success();
}

OlaResult FakeOlaBackend::send(unsigned universe, const DmxFrame& frame) {
  std::lock_guard lock(mutex_);
  if (!connected_) return OlaResult::noDaemon();
  // A text set by failWith() closes an open connection here, at the next send, not when it is set.
  if (!error_.empty()) {
    connected_ = false;
    return OlaResult::failed(error_);
  }
  universes_[universe] = frame;
  ++counts_[universe];
  ++frames_;
  lastUniverse_ = universe;
  return OlaResult::success();
}

void FakeOlaBackend::disconnect() {
  std::lock_guard lock(mutex_);
  connected_ = false;
}

void FakeOlaBackend::setDaemonRunning(bool on) {
  std::lock_guard lock(mutex_);
  running_ = on;
  // Starting the daemon again does not reopen the connection; the sender must call connect().
  if (!on) connected_ = false;
}

void FakeOlaBackend::failWith(std::string error) {
  std::lock_guard lock(mutex_);
  error_ = std::move(error);
}

void FakeOlaBackend::failNothing() {
  std::lock_guard lock(mutex_);
  // An empty text means that nothing fails.
  error_.clear();
}

bool FakeOlaBackend::connected() const {
  std::lock_guard lock(mutex_);
  return connected_;
}

long FakeOlaBackend::connects() const {
  std::lock_guard lock(mutex_);
  return connects_;
}

long FakeOlaBackend::attempts() const {
  std::lock_guard lock(mutex_);
  return attempts_;
}

long FakeOlaBackend::frames() const {
  std::lock_guard lock(mutex_);
  return frames_;
}

long FakeOlaBackend::frames(unsigned universe) const {
  std::lock_guard lock(mutex_);
  const auto it = counts_.find(universe);
  return it == counts_.end() ? 0 : it->second;
}

DmxFrame FakeOlaBackend::frame(unsigned universe) const {
  std::lock_guard lock(mutex_);
  const auto it = universes_.find(universe);
  return it == universes_.end() ? DmxFrame{} : it->second;
}

unsigned FakeOlaBackend::lastUniverse() const {
  std::lock_guard lock(mutex_);
  return lastUniverse_;
}

}  // namespace velorix::network
