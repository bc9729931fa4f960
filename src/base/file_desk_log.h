#pragma once
// The desk's log of the program: standard error and a file in the user's
// state folder.
#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <string>

#include "base/desk_log.h"

namespace velorix {

// Standard error (or `echo`) and a file: each line is appended to the file
// as "YYYY-MM-DD HH:MM:SS line", the file and its folders made when the
// first line comes (the folders readable by the user alone). A file grown
// past kLargest is moved aside to FILE.old when the log starts, so the log
// never grows without end. A file that cannot be written is said once on
// `echo`; the lines still go there.
class FileDeskLog final : public DeskLog {
 public:
  static constexpr std::uintmax_t kLargest = 1024 * 1024;

  // An empty `file` keeps no file (only `echo`); a null `echo` says nothing.
  FileDeskLog(std::filesystem::path file, std::ostream* echo);

  void write(const std::string& line) override;
  std::string where() const override;
  const std::filesystem::path& file() const { return file_; }

 private:
  // Appends the line to the file; "" when it was written, else why not.
  std::string append(const std::string& line) const;

  std::filesystem::path file_;
  std::ostream* echo_;
  bool problemSaid_ = false;
};

// Where the desk's log file lives by the XDG rules: $XDG_STATE_HOME when it
// is an absolute path, else $HOME/.local/state; then velorix/desk.log.
// Empty when neither gives a folder.
std::filesystem::path deskLogFile(const char* xdgStateHome, const char* home);

}  // namespace velorix
