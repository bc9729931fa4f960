/*
 * Each call opens a TCP connection to a daemon on loopback, sends one request and runs an event
 * loop of its own until the answer or a one-second timer stops it. The answer arrives in a
 * callback that stores its result in a Request on the caller's stack, so run() must not return
 * while the loop is still going. No connection is kept between calls.
 */
#include "ola_reader.h"

#include <memory>

#include <ola/Callback.h>
#include <ola/DmxBuffer.h>
#include <ola/client/OlaClient.h>
#include <ola/io/SelectServer.h>
#include <ola/network/IPV4Address.h>
#include <ola/network/SocketAddress.h>
#include <ola/network/TCPSocket.h>

namespace velorix::testing {
namespace {

// One request on a connection of its own; its answer ends the wait.
struct Request {
  ola::io::SelectServer ss;
  std::optional<network::DmxFrame> frame;
  // Stays in place when timedOut() ends the loop, because only set() replaces it.
  std::string error = "no answer within a second";

  void fetched(const ola::client::Result& result, const ola::client::DMXMetadata&, const ola::DmxBuffer& data) {
    if (result.Success()) {
      network::DmxFrame f{};
      for (unsigned i = 0; i < data.Size() && i < f.size(); ++i) f[i] = data.Get(i);
      frame = f;
    }
    ss.Terminate();
  }
  void set(const ola::client::Result& result) {
    error = result.Success() ? "" : result.Error();
    ss.Terminate();
  }
  void timedOut() { ss.Terminate(); }

  template <typename Ask>
  bool run(std::uint16_t port, Ask ask) {
    using namespace ola::network;
    std::unique_ptr<TCPSocket> socket(TCPSocket::Connect(IPV4SocketAddress(IPV4Address::Loopback(), port)));
    if (!socket) return false;
    ola::client::OlaClient client(socket.get());
    if (!client.Setup()) return false;
    ss.AddReadDescriptor(socket.get());
    ask(client);
    // Without this timer Run() would not return if the daemon took the connection but never
    // answered.
    ss.RegisterSingleTimeout(1000, ola::NewSingleCallback(this, &Request::timedOut));
    ss.Run();
    // The loop has to let go of the socket before the unique_ptr destroys it on return.
    ss.RemoveReadDescriptor(socket.get());
    client.Stop();
    return true;
  }
};

}  // namespace

std::optional<network::DmxFrame> fetchUniverse(std::uint16_t rpcPort, unsigned universe) {
  Request r;
  // The result of run() can be ignored: a failed connection leaves the frame empty, just as a
  // failed answer does.
  r.run(rpcPort, [&](ola::client::OlaClient& c) { c.FetchDMX(universe, ola::NewSingleCallback(&r, &Request::fetched)); });
  return r.frame;
}

std::string patchOutputPort(std::uint16_t rpcPort, unsigned deviceAlias, unsigned port, unsigned universe) {
  Request r;
  if (!r.run(rpcPort, [&](ola::client::OlaClient& c) {
        c.Patch(deviceAlias, port, ola::client::OUTPUT_PORT, ola::client::PATCH, universe,
                ola::NewSingleCallback(&r, &Request::set));
      }))
    return "cannot connect to the daemon";
  return r.error;
}

}  // namespace velorix::testing
