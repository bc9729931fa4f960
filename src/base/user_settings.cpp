/*
 * Keeps key and value texts in a sorted map, filled from the file by the constructor and written
 * back by save(). Getters and setters touch only the map, so a change reaches the disk at the next
 * save(). Values pass through escaped() on the way out and unescaped() on the way in, and the two
 * must stay inverse. validKey() guards both ways in, the file and setText(), so every stored key
 * can be written as a plain key=value line.
 */
#include "base/user_settings.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <fstream>
#include <stdexcept>
#include <system_error>

namespace velorix {
namespace {

// Keeps a value on one line: a value of two blanks and "a" becomes \s, one plain blank, then a.
// Only the first blank needs the escape, as the reader stops skipping at the backslash.
std::string escaped(std::string_view value) {
  std::string out;
  out.reserve(value.size());
  for (char c : value) {
    // A blank right after '=' would be taken for layout: the first one is escaped.
    if (c == ' ' && out.empty()) out += "\\s";
    else if (c == '\\') out += "\\\\";
    else if (c == '\n') out += "\\n";
    else if (c == '\r') out += "\\r";
    else if (c == '\t') out += "\\t";
    else out += c;
  }
  return out;
}

std::string unescaped(std::string_view value) {
  std::string out;
  out.reserve(value.size());
  for (std::size_t i = 0; i < value.size(); ++i) {
    // A lone backslash at the end has nothing to escape and is kept as it is.
    if (value[i] != '\\' || i + 1 == value.size()) {
      out += value[i];
      continue;
    }
    const char next = value[++i];
    if (next == 'n') out += '\n';
    else if (next == 'r') out += '\r';
    else if (next == 't') out += '\t';
    else if (next == 's') out += ' ';
    else if (next == '\\') out += '\\';
    else (out += '\\') += next;  // an unknown escape stays as written
  }
  return out;
}

std::string_view trimmed(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

std::string errnoText(const std::string& what, int error) { return what + ": " + std::strerror(error); }

bool writeAll(int fd, const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    // A signal came before any byte was written, so the same piece is tried again.
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

UserSettings::UserSettings(std::filesystem::path file) : file_(std::move(file)) {
  std::ifstream in(file_, std::ios::binary);
  if (!in) {
    std::error_code ec;
    // Only a file that exists but does not open is a problem; a missing one just leaves the store
    // empty.
    if (std::filesystem::exists(file_, ec)) readProblem_ = "cannot read " + file_.string();
    return;
  }
  std::string line;
  while (std::getline(in, line)) {
    std::string_view l = line;
    if (!l.empty() && l.back() == '\r') l.remove_suffix(1);
    while (!l.empty() && (l.front() == ' ' || l.front() == '\t')) l.remove_prefix(1);
    if (l.empty() || l.front() == '#') continue;
    const std::size_t eq = l.find('=');
    if (eq == std::string_view::npos) continue;
    const std::string_view key = trimmed(l.substr(0, eq));
    if (!validKey(key)) continue;
    // The value runs to the end of the line; blanks right after '=' are not part of it.
    std::string_view value = l.substr(eq + 1);
    while (!value.empty() && (value.front() == ' ' || value.front() == '\t')) value.remove_prefix(1);
    // Assignment makes the last line win when a key occurs twice.
    values_[std::string(key)] = unescaped(value);
  }
  if (in.bad()) readProblem_ = "cannot read " + file_.string();
}

// Neither '=', '#' nor blanks are allowed, since the reader would split, skip or trim such a key.
bool UserSettings::validKey(std::string_view key) {
  if (key.empty()) return false;
  for (char c : key) {
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
                    c == '_' || c == '-';
    if (!ok) return false;
  }
  return true;
}

std::optional<std::string> UserSettings::text(std::string_view key) const {
  const auto it = values_.find(key);
  if (it == values_.end()) return std::nullopt;
  return it->second;
}

std::string UserSettings::text(std::string_view key, std::string_view fallback) const {
  const auto it = values_.find(key);
  return it == values_.end() ? std::string(fallback) : it->second;
}

std::optional<long long> UserSettings::number(std::string_view key) const {
  const auto it = values_.find(key);
  if (it == values_.end()) return std::nullopt;
  const std::string_view v = trimmed(it->second);
  long long n = 0;
  const char* end = v.data() + v.size();
  const auto [ptr, ec] = std::from_chars(v.data(), end, n);
  // The whole text must be used up: " 42 " gives 42, but "42x" stops at the x and gives nothing,
  // as does a number too large for long long.
  if (ec != std::errc() || ptr != end || v.empty()) return std::nullopt;
  return n;
}

long long UserSettings::number(std::string_view key, long long fallback) const {
  return number(key).value_or(fallback);
}

void UserSettings::setText(std::string_view key, std::string_view value) {
  if (!validKey(key)) throw std::invalid_argument("not a settings key: '" + std::string(key) + "'");
  values_[std::string(key)] = std::string(value);
}

void UserSettings::setNumber(std::string_view key, long long value) { setText(key, std::to_string(value)); }

void UserSettings::remove(std::string_view key) {
  const auto it = values_.find(key);
  if (it != values_.end()) values_.erase(it);
}

std::vector<std::string> UserSettings::keys(std::string_view prefix) const {
  std::vector<std::string> out;
  // substr() cuts at the key's end, so a key shorter than the prefix simply does not match; an
  // empty prefix matches every key.
  for (const auto& [key, value] : values_)
    if (std::string_view(key).substr(0, prefix.size()) == prefix) out.push_back(key);
  return out;
}

std::string UserSettings::save() const {
  if (file_.empty()) return "";
  std::string bytes = "# Velorix: the user's settings of the desk's additions (not of any project).\n";
  // Only the map is written, in key order; comment lines and damaged lines read earlier are not
  // carried over.
  for (const auto& [key, value] : values_) bytes += key + "=" + escaped(value) + "\n";

  // A bare file name gets "." so that the temporary file lies in the same folder, because rename()
  // cannot cross file systems.
  const std::filesystem::path folder = file_.has_parent_path() ? file_.parent_path() : std::filesystem::path(".");
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec) return "cannot make the folder " + folder.string() + ": " + ec.message();
  // The new file is complete on disk before it takes the old one's name.
  std::string temp = (folder / ("." + file_.filename().string() + ".XXXXXX")).string();
  // mkstemp() replaces the X's in temp with the name it chose, which the later unlink and rename
  // rely on. It creates the file for the user alone, and the settings file inherits that mode.
  const int fd = ::mkstemp(temp.data());
  if (fd < 0) return errnoText("cannot write in " + folder.string(), errno);
  // fsync() comes before the rename, so the new name never stands for data that has not been
  // flushed.
  const bool written = writeAll(fd, bytes) && ::fsync(fd) == 0;
  // Saved at once, because close() and unlink() can overwrite errno.
  const int writeError = errno;
  if (::close(fd) != 0 || !written) {
    ::unlink(temp.c_str());
    return errnoText("cannot write " + file_.string(), written ? errno : writeError);
  }
  if (::rename(temp.c_str(), file_.c_str()) != 0) {
    const int e = errno;
    ::unlink(temp.c_str());
    return errnoText("cannot replace " + file_.string(), e);
  }
  return "";
}

// With no usable $XDG_CONFIG_HOME and a home of /home/u this gives
// /home/u/.config/velorix/settings. The empty path makes save() return "" without writing.
std::filesystem::path userSettingsFile(const char* xdgConfigHome, const char* home) {
  std::filesystem::path base;
  // The XDG rules: a relative $XDG_CONFIG_HOME is ignored.
  if (xdgConfigHome && *xdgConfigHome && std::filesystem::path(xdgConfigHome).is_absolute()) base = xdgConfigHome;
  else if (home && *home) base = std::filesystem::path(home) / ".config";
  else return {};
  return base / "velorix" / "settings";
}

}  // namespace velorix
