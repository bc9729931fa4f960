#pragma once
// The machine the runner's desk runs on: virtual time, dialogs answered
// from the script (each printed as it is answered), a settable today, and
// the fake devices, and the disk with faults to order (each file printed as
// it is opened), the desk's log and clipboard in memory. Everything starts
// afresh with each desk.
#include <functional>
#include <optional>
#include <string>

#include "base/clipboard.h"
#include "base/desk_log.h"
#include "base/platform.h"
#include "files/file_system.h"
#include "toolkit/dialogs.h"
#include "toolkit/timer_host.h"

namespace velorix::script {

// The machine's short date, the default of `today`.
std::string machineToday();

class FakePlatform {
 public:
  // `emit` receives each transcript line the fakes produce.
  explicit FakePlatform(std::function<void(const std::string&)> emit);
  FakePlatform(const FakePlatform&) = delete;
  FakePlatform& operator=(const FakePlatform&) = delete;

  Platform platform();
  toolkit::VirtualTimerHost& timers() { return timers_; }
  toolkit::ScriptedDialogs& dialogs() { return dialogs_; }
  void setToday(std::string text) { today_ = std::move(text); }
  files::FaultyFileSystem& files() { return files_; }
  // The desk's log and clipboard, kept in memory and read back by the
  // readings devicelog and clipboard.
  const MemoryDeskLog& log() const { return log_; }
  const MemoryClipboard& clipboard() const { return clipboard_; }

 private:
  std::function<void(const std::string&)> emit_;
  toolkit::VirtualTimerHost timers_;
  toolkit::ScriptedDialogs dialogs_;
  std::optional<std::string> today_;
  files::FaultyFileSystem files_;
  MemoryDeskLog log_;
  MemoryClipboard clipboard_;
};

// Transcript forms of the dialogs.
std::string messageLine(const toolkit::ScriptedDialogs::ShownMessage& m);
std::string dialogForm(const toolkit::FileDialogRequest& request);  // open|save "T" "F" "E" "N"
std::string dialogLine(const toolkit::ScriptedDialogs::ShownFileDialog& d);
std::string colourLine(const toolkit::ScriptedDialogs::ShownColour& c);

}  // namespace velorix::script
