#include "app/linux_system_info_tool.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <spawn.h>
#include <string_view>
#include <system_error>
#include <thread>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace velorix {

struct LinuxSystemInfoTool::Copy {
  pid_t pid = 0;
  std::atomic<bool> running{true};
  bool watched = false;  // a thread waits for it
};

namespace {

bool isExecutableFile(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(path.c_str(), X_OK) == 0;
}

}  // namespace

LinuxSystemInfoTool::LinuxSystemInfoTool() {
  const char* path = std::getenv("PATH");
  searchPath_ = path ? path : "";
}

LinuxSystemInfoTool::LinuxSystemInfoTool(std::string searchPath) : searchPath_(std::move(searchPath)) {}

// A copy still running is left to run; its thread collects it when it ends.
LinuxSystemInfoTool::~LinuxSystemInfoTool() = default;

std::optional<std::string> LinuxSystemInfoTool::find() {
  for (const char* name : kCandidates) {
    for (std::size_t pos = 0; pos <= searchPath_.size();) {
      std::size_t colon = searchPath_.find(':', pos);
      if (colon == std::string::npos) colon = searchPath_.size();
      const std::string_view dir(searchPath_.data() + pos, colon - pos);
      pos = colon + 1;
      // Only absolute folders: an empty or relative entry would run whatever
      // lies in the working folder.
      if (dir.empty() || dir.front() != '/') continue;
      std::string candidate(dir);
      if (candidate.back() != '/') candidate += '/';
      candidate += name;
      if (isExecutableFile(candidate)) return candidate;
    }
  }
  return std::nullopt;
}

bool LinuxSystemInfoTool::start(const std::string& program) {
  if (runningCopy()) return true;
  posix_spawnattr_t attr;
  if (posix_spawnattr_init(&attr) != 0) return false;
  // The tool gets a session of its own and a clean signal mask, so it lives
  // on by itself and nothing the desk blocks is blocked there.
  short flags = POSIX_SPAWN_SETSIGMASK;
#ifdef POSIX_SPAWN_SETSID
  flags |= POSIX_SPAWN_SETSID;
#endif
  sigset_t none;
  sigemptyset(&none);
  posix_spawnattr_setsigmask(&attr, &none);
  posix_spawnattr_setflags(&attr, flags);
  std::string arg0 = program;
  char* argv[] = {arg0.data(), nullptr};
  pid_t pid = 0;
  const int rc = posix_spawn(&pid, program.c_str(), nullptr, &attr, argv, environ);
  posix_spawnattr_destroy(&attr);
  if (rc != 0) return false;
  auto copy = std::make_shared<Copy>();
  copy->pid = pid;
  try {
    std::thread([copy] {
      while (::waitpid(copy->pid, nullptr, 0) < 0 && errno == EINTR) {
      }
      copy->running = false;
    }).detach();
    copy->watched = true;
  } catch (const std::system_error&) {
    // No thread to be had: runningCopy() collects the copy once it has ended.
  }
  copy_ = std::move(copy);
  return true;
}

std::optional<pid_t> LinuxSystemInfoTool::runningCopy() {
  if (!copy_) return std::nullopt;
  const bool running = copy_->watched ? copy_->running.load() : ::waitpid(copy_->pid, nullptr, WNOHANG) == 0;
  if (!running) {
    copy_.reset();
    return std::nullopt;
  }
  return copy_->pid;
}

}  // namespace velorix
