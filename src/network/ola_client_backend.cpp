// The OLA client library behind our OlaBackend: OLA's streaming client, which
// sends each frame to the daemon without waiting for an answer. The only
// file of the desk that sees OLA's headers or links libola.
#include "network/ola_backend.h"

#ifdef VELORIX_HAVE_LIBOLA

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <mutex>

#include <ola/DmxBuffer.h>
#include <ola/Logging.h>
#include <ola/client/StreamingClient.h>

namespace velorix::network {
namespace {

// OLA tells why a call failed only in its log. Each thread keeps the last
// warning OLA logged on it; the sender reads its own.
thread_local std::string lastOlaWarning;

class WarningCatcher final : public ola::LogDestination {
 public:
  void Write(ola::log_level, const std::string& line) override { lastOlaWarning = line; }
};

void catchOlaWarnings() {
  static std::once_flag once;
  // OLA owns the destination from here on.
  std::call_once(once, [] { ola::InitLogging(ola::OLA_LOG_WARN, new WarningCatcher); });
}

// OLA's warning without the source file and line in front, on one line.
std::string olaWords(std::string line) {
  const std::size_t colon = line.find(": ");
  if (colon != std::string::npos && line.find(".cpp:") < colon) line.erase(0, colon + 2);
  while (!line.empty() && (line.back() == '\n' || line.back() == '\r' || line.back() == ' ')) line.pop_back();
  return line;
}

// Whether anything listens on the daemon's port. A refused connection means
// the daemon is not running, whatever language the system's messages are in.
bool daemonListening(std::uint16_t port, std::string& error) {
  const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) {
    error = std::strerror(errno);
    return false;
  }
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(port);
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  const bool listening = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
  const int e = errno;
  ::close(fd);
  if (!listening && e != ECONNREFUSED) error = std::strerror(e);
  return listening;
}

class OlaClientBackend final : public OlaBackend {
 public:
  explicit OlaClientBackend(std::uint16_t port) : port_(port) { buffer_.Blackout(); }
  ~OlaClientBackend() override { disconnect(); }

  bool available() const override { return true; }

  OlaResult connect() override {
    disconnect();
    catchOlaWarnings();
    std::string error;
    if (!daemonListening(port_, error)) return error.empty() ? OlaResult::noDaemon() : OlaResult::failed(error);
    ola::client::StreamingClient::Options options;
    options.auto_start = false;  // the desk never starts a daemon of its own
    options.server_port = port_;
    lastOlaWarning.clear();
    auto client = std::make_unique<ola::client::StreamingClient>(options);
    if (!client->Setup()) {
      return lastOlaWarning.empty() ? OlaResult::noDaemon() : OlaResult::failed(olaWords(lastOlaWarning));
    }
    client_ = std::move(client);
    return OlaResult::success();
  }

  OlaResult send(unsigned universe, const DmxFrame& frame) override {
    if (!client_) return OlaResult::noDaemon();
    buffer_.Set(frame.data(), static_cast<unsigned>(frame.size()));
    lastOlaWarning.clear();
    if (client_->SendDmx(universe, buffer_)) return OlaResult::success();
    client_.reset();
    // A daemon that went away closes the connection: that is no error of its own.
    return lastOlaWarning.empty() ? OlaResult::noDaemon() : OlaResult::failed(olaWords(lastOlaWarning));
  }

  void disconnect() override {
    if (!client_) return;
    client_->Stop();
    client_.reset();
  }

 private:
  std::uint16_t port_;
  std::unique_ptr<ola::client::StreamingClient> client_;
  ola::DmxBuffer buffer_;
};

}  // namespace

bool olaClientAvailable() { return true; }

std::unique_ptr<OlaBackend> makeOlaClientBackend(std::uint16_t rpcPort) {
  return std::make_unique<OlaClientBackend>(rpcPort);
}

}  // namespace velorix::network

#else  // a build without libola

namespace velorix::network {

bool olaClientAvailable() { return false; }

std::unique_ptr<OlaBackend> makeOlaClientBackend(std::uint16_t) { return std::make_unique<MissingOlaBackend>(); }

}  // namespace velorix::network

#endif
