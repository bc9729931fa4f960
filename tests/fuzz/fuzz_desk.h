#pragma once
// What the fuzz targets share: a desk started once, whose files come from
// memory (the fuzzer's input is the file) and whose dialogs answer at once
// without keeping what they showed, so a million runs use no more memory
// than one.
#include <optional>
#include <string>
#include <string_view>

#include "app/desk.h"
#include "files/file_system.h"
#include "output/dmx_output.h"
#include "toolkit/dialogs.h"
#include "toolkit/timer_host.h"

namespace velorix::fuzz {

class MemoryFileSystem : public files::FileSystem {
 public:
  std::string contents;
  std::string written;

 protected:
  std::optional<std::string> doRead(const std::string&, std::string&) override { return contents; }
  bool doWrite(const std::string&, std::string_view bytes, files::SaveFailure&) override {
    written.assign(bytes);
    return true;
  }
};

class QuietDialogs : public toolkit::Dialogs {
 public:
  std::optional<std::string> fileDialog(const toolkit::FileDialogRequest&) override { return std::nullopt; }
  Colour chooseColour(const std::string&) override { return 0; }

 protected:
  toolkit::MsgAnswer showMessage(const toolkit::MessageBoxRequest& request) override { return request.defaultButton; }
};

struct FuzzDesk {
  toolkit::VirtualTimerHost timers;
  QuietDialogs dialogs;
  RecordingDmxOutput output;
  MemoryFileSystem disk;
  Desk desk{Platform{.timers = timers,
                     .dialogs = dialogs,
                     .today = [] { return std::string("01/02/2026"); },
                     .output = &output,
                     .files = &disk}};
  FuzzDesk() { desk.start(); }
};

}  // namespace velorix::fuzz
