/*
 * Runs olad as a child process: the constructor picks a folder and a port, start() writes the
 * configuration, forks and polls the port, and stop() or kill() ends the child and reaps it. They
 * share pid_, which is positive only while there is a child still to be waited for. Folder and
 * port outlive the child, so a later start() brings the daemon back at the same address.
 */
#include "olad_process.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <grp.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <thread>

namespace velorix::testing {
namespace {

namespace fs = std::filesystem;

// Every plugin olad 0.10 knows; each is off unless a setting names it.
const char* const kPlugins[] = {"artnet", "dummy",  "e131",     "espnet",  "ftdidmx",  "gpio",
                                "karate", "kinet",  "milinst",  "opendmx", "openpixelcontrol",
                                "osc",    "pathport", "renard", "sandnet", "shownet",  "spi",
                                "stageprofi", "uartdmx", "usbdmx", "usbserial", "dmx4linux", "nanoleaf"};

constexpr uid_t kNobody = 65534;

std::uint16_t freePort() {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // Port 0 lets the kernel choose; getsockname() then tells which port it was. The socket is
  // closed again so that olad can bind that port, and a result of 0 means failure.
  a.sin_port = 0;
  socklen_t len = sizeof a;
  std::uint16_t port = 0;
  if (fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 &&
      ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len) == 0)
    port = ntohs(a.sin_port);
  if (fd >= 0) ::close(fd);
  return port;
}

}  // namespace

bool portAnswers(std::uint16_t port) {
  const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  a.sin_port = htons(port);
  const bool ok = ::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
  ::close(fd);
  return ok;
}

// Failures are not reported here: they leave the folder empty or the port 0, and start() refuses
// both.
OladProcess::OladProcess(std::vector<PluginSetting> plugins) : plugins_(std::move(plugins)) {
  char pattern[] = "/tmp/velorix-olad-XXXXXX";
  if (mkdtemp(pattern)) folder_ = pattern;
  port_ = freePort();
}

OladProcess::~OladProcess() {
  // The daemon must be gone before its folder is removed, since it still writes there.
  stop();
  std::error_code ec;
  if (!folder_.empty()) fs::remove_all(folder_, ec);
}

std::string OladProcess::program() {
  const char* path = std::getenv("PATH");
  std::stringstream dirs(path ? path : "/usr/bin:/usr/sbin");
  std::string dir;
  while (std::getline(dirs, dir, ':')) {
    const fs::path p = fs::path(dir) / "olad";
    if (::access(p.c_str(), X_OK) == 0) return p.string();
  }
  return "";
}

void OladProcess::writeConfig() {
  // The setting {"dummy", "dummy_device_count = 1"} gives ola-dummy.conf the lines "enabled =
  // true" and "dummy_device_count = 1", while a plugin without settings gets only "enabled =
  // false". A setting for a plugin that is not in kPlugins is not written anywhere.
  std::map<std::string, std::vector<std::string>> lines;
  for (const PluginSetting& s : plugins_) lines[s.plugin].push_back(s.line);
  for (const char* plugin : kPlugins) {
    std::ofstream f(folder_ / ("ola-" + std::string(plugin) + ".conf"));
    const auto it = lines.find(plugin);
    f << "enabled = " << (it == lines.end() ? "false" : "true") << "\n";
    if (it != lines.end())
      for (const std::string& l : it->second) f << l << "\n";
  }
}

bool OladProcess::start() {
  const std::string olad = program();
  // The comma sets why_ and then returns false; the failures below use the same form.
  if (olad.empty()) return why_ = "olad is not installed", false;
  if (folder_.empty() || port_ == 0) return why_ = "no temporary folder or free port", false;
  if (pid_ > 0) return true;
  writeConfig();
  const bool root = ::geteuid() == 0;
  if (root) {
    // olad writes its configuration; as nobody it needs the folder for its own.
    if (::chown(folder_.c_str(), kNobody, kNobody) != 0) return why_ = "cannot give the folder to nobody", false;
    for (const auto& e : fs::directory_iterator(folder_))
      if (::chown(e.path().c_str(), kNobody, kNobody) != 0) return why_ = "cannot give the files to nobody", false;
  }
  // These strings are made before the fork so that the child need not allocate: another thread may
  // have held the heap's lock at that moment.
  const std::string config = folder_.string();
  const std::string port = std::to_string(port_);
  const std::string logFile = (folder_ / "olad.log").string();
  const pid_t pid = ::fork();
  if (pid < 0) return why_ = "fork failed", false;
  if (pid == 0) {
    // Appending keeps what an earlier run wrote, so log() covers restarts too.
    const int log = ::open(logFile.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    if (log >= 0) {
      ::dup2(log, STDOUT_FILENO);
      ::dup2(log, STDERR_FILENO);
    }
    // The groups go first, because after setuid() the process no longer has the right to change
    // them.
    if (root && (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)) ::_exit(126);
    ::execl(olad.c_str(), "olad", "--config-dir", config.c_str(), "--rpc-port", port.c_str(), "--no-http",
            "--no-register-with-dns-sd", "--log-level", "2", static_cast<char*>(nullptr));
    ::_exit(127);
  }
  pid_ = pid;
  // 200 rounds of 50 ms make the 10 s named in the message below.
  for (int i = 0; i < 200; ++i) {
    if (portAnswers(port_)) return true;
    int status = 0;
    // A child that ended early is reaped here, so pid_ is cleared at once; otherwise a later
    // kill() could signal a process that has since been given the same number.
    if (::waitpid(pid_, &status, WNOHANG) == pid_) {
      pid_ = -1;
      return why_ = "olad ended at start-up:\n" + log(), false;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  why_ = "olad did not answer on port " + port + " within 10 s:\n" + log();
  kill();
  return false;
}

void OladProcess::kill() {
  if (pid_ <= 0) return;
  ::kill(pid_, SIGKILL);
  ::waitpid(pid_, nullptr, 0);
  pid_ = -1;
}

void OladProcess::stop() {
  if (pid_ <= 0) return;
  ::kill(pid_, SIGTERM);
  // Allows 100 waits of 50 ms, about 5 s, for a polite end before SIGKILL.
  for (int i = 0; i < 100; ++i) {
    if (::waitpid(pid_, nullptr, WNOHANG) == pid_) {
      pid_ = -1;
      return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  kill();
}

std::string OladProcess::log() const {
  std::ifstream in(folder_ / "olad.log");
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace velorix::testing
