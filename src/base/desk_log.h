#pragma once
// The desk's log: the few lines the desk writes for the operator or for
// whoever helps them (why a device is silent and what to do about it),
// never a line per tick. The program writes each line to standard error
// and appends it, with the time, to a file in the user's state folder (XDG
// rules, file_desk_log.h); tests and the scenario runner keep the lines in
// memory.
#include <string>
#include <vector>

namespace velorix {

class DeskLog {
 public:
  virtual ~DeskLog() = default;
  // One line, without its line break.
  virtual void write(const std::string& line) = 0;
  // Where the lines go, in words for the operator.
  virtual std::string where() const = 0;
};

// Keeps the lines in memory, in order.
class MemoryDeskLog final : public DeskLog {
 public:
  void write(const std::string& line) override { lines_.push_back(line); }
  std::string where() const override { return "kept in memory"; }
  const std::vector<std::string>& lines() const { return lines_; }

 private:
  std::vector<std::string> lines_;
};

}  // namespace velorix
