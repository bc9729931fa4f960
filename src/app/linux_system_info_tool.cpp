#include "app/linux_system_info_tool.h"

#include <csignal>
#include <cstdlib>
#include <spawn.h>
#include <string_view>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace velorix {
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

LinuxSystemInfoTool::~LinuxSystemInfoTool() { reapFinished(); }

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
  reapFinished();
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
  children_.push_back(pid);
  return true;
}

void LinuxSystemInfoTool::reapFinished() {
  // Tools that have ended are collected; the desk never waits for one.
  std::erase_if(children_, [](pid_t pid) { return ::waitpid(pid, nullptr, WNOHANG) != 0; });
}

}  // namespace velorix
