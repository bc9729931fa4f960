/*
 * Echoes each log line to a stream and appends it, with a time stamp, to a file. The constructor
 * moves an oversized file aside; after that write() echoes first and then calls append(), which
 * opens, writes and closes the file for every line. Problems come back as text, "" meaning
 * success. An empty path from deskLogFile() turns the file part off.
 */
#include "base/file_desk_log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <ostream>
#include <system_error>

namespace velorix {
namespace {

// Makes the missing folders of `folder`, each readable by the user alone,
// as the XDG rules ask for the folders of a user's state.
std::string makeFolders(const std::filesystem::path& folder) {
  std::error_code ec;
  if (folder.empty() || std::filesystem::is_directory(folder, ec)) return "";
  if (const std::string up = makeFolders(folder.parent_path()); !up.empty()) return up;
  // The parents exist by now. EEXIST passes because another process may have made the folder since
  // the check; a plain file of that name shows up later, when the open fails.
  if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
    return "cannot make the folder " + folder.string() + ": " + std::strerror(errno);
  return "";
}

std::string timeStamp() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32] = {0};
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
  return text;
}

}  // namespace

FileDeskLog::FileDeskLog(std::filesystem::path file, std::ostream* echo) : file_(std::move(file)), echo_(echo) {
  if (file_.empty()) return;
  std::error_code ec;
  const std::uintmax_t size = std::filesystem::file_size(file_, ec);
  // Exactly 1048576 bytes still stays; one byte more and desk.log becomes desk.log.old, replacing
  // an earlier one.
  if (!ec && size > kLargest) {
    std::filesystem::path old = file_;
    old += ".old";
    std::filesystem::rename(file_, old, ec);
  }
}

std::string FileDeskLog::where() const { return file_.empty() ? "standard error only" : file_.string(); }

std::string FileDeskLog::append(const std::string& line) const {
  if (const std::string problem = makeFolders(file_.parent_path()); !problem.empty()) return problem;
  const int fd = ::open(file_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) return "cannot open " + file_.string() + ": " + std::strerror(errno);
  const std::string text = timeStamp() + " " + line + "\n";
  std::size_t done = 0;
  int error = 0;
  while (done < text.size()) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // A write of 0 bytes sets no errno, so ENOSPC stands in as the reason.
      error = n < 0 ? errno : ENOSPC;
      break;
    }
    done += static_cast<std::size_t>(n);
  }
  if (::close(fd) != 0 && error == 0) error = errno;
  return error == 0 ? "" : "cannot write " + file_.string() + ": " + std::strerror(error);
}

void FileDeskLog::write(const std::string& line) {
  if (echo_) *echo_ << "velorix: " << line << std::endl;
  if (file_.empty()) return;
  const std::string problem = append(line);
  // Later failures are not echoed, yet append() is tried for each line, so the file fills again
  // once it can be written.
  if (problem.empty() || problemSaid_) return;
  problemSaid_ = true;
  if (echo_) *echo_ << "velorix: the log file is not kept: " << problem << std::endl;
}

std::filesystem::path deskLogFile(const char* xdgStateHome, const char* home) {
  std::filesystem::path base;
  // The XDG rules: a relative $XDG_STATE_HOME is ignored.
  if (xdgStateHome && *xdgStateHome && std::filesystem::path(xdgStateHome).is_absolute()) base = xdgStateHome;
  else if (home && *home) base = std::filesystem::path(home) / ".local" / "state";
  else return {};
  return base / "velorix" / "desk.log";
}

}  // namespace velorix
