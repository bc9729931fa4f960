#pragma once
// The user's own settings of the desk's additions (network output, window
// places, ...): never part of a project or any record file. One plain-text
// file of `key=value` lines, read when the store is made and written whole
// on save(): a temporary file beside it, renamed over it, so a failed save
// leaves the old file as it was. Each addition keeps its keys under a prefix
// of its own ("network.universe"); keys it does not know are kept as read.
//
// Keys are letters, digits and . _ -; a value is any text on one line, with
// \n, \r, \t, \s and \\ standing for a line break, a carriage return, a
// tab, a blank and a backslash (the file escapes a blank only where it would
// be taken for layout, at the start of a value). Lines starting with # and blank lines are passed over; so is a
// line that is not a key=value line (a damaged file loses only that line).
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velorix {

class UserSettings {
 public:
  // A store that lives in memory only: nothing is read, save() writes nothing.
  UserSettings() = default;
  // The store of that file, read now; a missing file is an empty store.
  explicit UserSettings(std::filesystem::path file);

  // The settings file, empty for a store in memory.
  const std::filesystem::path& file() const { return file_; }
  // What went wrong reading the file ("" when nothing did).
  const std::string& readProblem() const { return readProblem_; }

  std::optional<std::string> text(std::string_view key) const;
  std::string text(std::string_view key, std::string_view fallback) const;
  // The value as a whole number; nullopt when absent or not a whole number.
  std::optional<long long> number(std::string_view key) const;
  long long number(std::string_view key, long long fallback) const;

  // A key that is not a valid key throws std::invalid_argument.
  void setText(std::string_view key, std::string_view value);
  void setNumber(std::string_view key, long long value);
  void remove(std::string_view key);
  // The keys that start with `prefix` ("network."), in order.
  std::vector<std::string> keys(std::string_view prefix = {}) const;

  // Writes the file (its folder made if needed); a store in memory has
  // nothing to write. Returns "" when saved, else what went wrong; the file
  // on disk is then the one from before.
  std::string save() const;

  static bool validKey(std::string_view key);

 private:
  std::filesystem::path file_;
  std::map<std::string, std::string, std::less<>> values_;
  std::string readProblem_;
};

// Where the user's settings file lives by the XDG rules: $XDG_CONFIG_HOME
// when it is an absolute path, else $HOME/.config; then velorix/settings.
// Empty when neither gives a folder.
std::filesystem::path userSettingsFile(const char* xdgConfigHome, const char* home);

}  // namespace velorix
