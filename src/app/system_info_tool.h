#pragma once
// The system information program the About window starts. The program has
// a real one (LinuxSystemInfoTool); tests pass a fake.
#include <optional>
#include <string>

namespace velorix {

class SystemInfoTool {
 public:
  virtual ~SystemInfoTool() = default;
  // The program to run, or nothing when none is installed.
  virtual std::optional<std::string> find() = 0;
  // Starts `program` in a window of its own without waiting for it; false
  // when it could not be started.
  virtual bool start(const std::string& program) = 0;
};

}  // namespace velorix
