#pragma once
// Finds a system information program on PATH from a fixed list and starts it
// directly (no shell, no command line built from text).
#include <array>
#include <string>
#include <sys/types.h>
#include <vector>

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
  bool start(const std::string& program) override;

 private:
  void reapFinished();
  std::string searchPath_;
  std::vector<pid_t> children_;
};

}  // namespace velorix
