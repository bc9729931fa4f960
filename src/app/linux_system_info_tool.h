#pragma once
// Finds a system information program on PATH from a fixed list and starts it
// directly (no shell, no command line built from text). One copy runs at a
// time: while it runs, another start does nothing. A thread of its own waits
// for the copy and collects it the moment it ends, so no finished copy is
// left behind as a zombie.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <sys/types.h>

#include "app/system_info_tool.h"

namespace velorix {

class LinuxSystemInfoTool final : public SystemInfoTool {
 public:
  // Tried in this order: the system profilers first (they show what a
  // system information summary shows: hardware, drivers, operating system),
  // then the desktops' information centres, then the system monitor, which
  // at least shows the machine's resources.
  static constexpr std::array<const char*, 4> kCandidates{
      "hardinfo2", "hardinfo", "kinfocenter", "gnome-system-monitor"};

  // `searchPath` is a PATH-style list of folders; by default the process's PATH.
  LinuxSystemInfoTool();
  explicit LinuxSystemInfoTool(std::string searchPath);
  ~LinuxSystemInfoTool() override;

  std::optional<std::string> find() override;
  // Starts the program, or does nothing but say yes while the copy started
  // before is still running (its window is the one the operator wants).
  bool start(const std::string& program) override;
  // The process of the copy that is running, if one is.
  std::optional<pid_t> runningCopy();

 private:
  struct Copy;
  std::string searchPath_;
  // Shared with the thread that waits for the copy; the thread needs no
  // part of the tool, so a copy that outlives the tool is still collected.
  std::shared_ptr<Copy> copy_;
};

}  // namespace velorix
