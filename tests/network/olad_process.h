#pragma once
// A private OLA daemon for the tests and the measurements: olad from the
// PATH, in a temporary configuration folder of its own, on a free RPC port
// of its own, without its web server or DNS-SD, with every plugin off
// unless asked for, so it never meets another daemon and sends nothing to
// any network. olad refuses to run as root; run as root, it runs as nobody.
#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace velorix::testing {

class OladProcess {
 public:
  // `plugins`: extra lines for plugin configuration files, as
  // {"e131", "ip = 10.0.0.1"}: that plugin is on, with these settings.
  struct PluginSetting {
    std::string plugin;
    std::string line;
  };
  explicit OladProcess(std::vector<PluginSetting> plugins = {});
  ~OladProcess();
  OladProcess(const OladProcess&) = delete;
  OladProcess& operator=(const OladProcess&) = delete;

  // Where olad is, or "" when it is not installed.
  static std::string program();

  // Starts it and waits until it answers on its port; false (with why())
  // when it did not come up.
  bool start();
  // Ends it at once (SIGKILL), as a crash would.
  void kill();
  // Ends it politely and waits for it.
  void stop();
  bool running() const { return pid_ > 0; }

  std::uint16_t rpcPort() const { return port_; }
  const std::filesystem::path& folder() const { return folder_; }
  const std::string& why() const { return why_; }
  // What olad wrote on its standard error so far.
  std::string log() const;

 private:
  void writeConfig();
  std::filesystem::path folder_;
  std::vector<PluginSetting> plugins_;
  std::uint16_t port_ = 0;
  pid_t pid_ = -1;
  std::string why_;
};

// Whether something accepts connections on 127.0.0.1:port.
bool portAnswers(std::uint16_t port);

}  // namespace velorix::testing
