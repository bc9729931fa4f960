#pragma once
// The OLA client as the network sender drives it: connect to the OLA
// daemon, send one universe's frame, let go. The interface is our own; the
// backends are the OLA client library (ola_client_backend.cpp, in a build
// that found libola), a build without it (every call reports that network
// output is not available), and the scriptable fake of the tests and the
// scenario runner (fake_ola.h). Only the sender thread calls a backend.
#include <cstdint>
#include <memory>
#include <string>

#include "network/frame_mailbox.h"

namespace velorix::network {

struct OlaResult {
  enum class Kind {
    Ok,
    NoDaemon,  // nothing answers on the daemon's port
    Failed,    // OLA refused or failed: `error` says how, in OLA's words
  };
  Kind kind = Kind::Ok;
  std::string error;

  bool ok() const { return kind == Kind::Ok; }
  static OlaResult success() { return {}; }
  static OlaResult noDaemon() { return {Kind::NoDaemon, {}}; }
  static OlaResult failed(std::string error) { return {Kind::Failed, std::move(error)}; }
};

class OlaBackend {
 public:
  virtual ~OlaBackend() = default;
  // The build can talk to OLA at all.
  virtual bool available() const = 0;
  // Opens the connection to the daemon; a backend that is connected
  // already lets go of the old connection first.
  virtual OlaResult connect() = 0;
  // Sends the frame to the OLA universe; a failure leaves the connection
  // closed (the next send needs a connect).
  virtual OlaResult send(unsigned universe, const DmxFrame& frame) = 0;
  virtual void disconnect() = 0;
};

// The port the OLA daemon listens on for its clients unless told otherwise.
inline constexpr std::uint16_t kOlaDefaultRpcPort = 9010;

// True when this build links the OLA client library.
bool olaClientAvailable();
// The OLA client library's backend talking to the daemon on this machine
// at that port; in a build without libola, a backend that is not available.
std::unique_ptr<OlaBackend> makeOlaClientBackend(std::uint16_t rpcPort = kOlaDefaultRpcPort);

// A build without OLA.
class MissingOlaBackend final : public OlaBackend {
 public:
  bool available() const override { return false; }
  OlaResult connect() override { return OlaResult::failed("network output is not available"); }
  OlaResult send(unsigned, const DmxFrame&) override { return connect(); }
  void disconnect() override {}
};

}  // namespace velorix::network
