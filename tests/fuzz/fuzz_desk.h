#pragma once
// What the fuzz targets share: desks made once, whose files come from
// memory (the fuzzer's input is the file) and whose dialogs answer at once
// without keeping what they showed, so a million runs use no more memory
// than one.
#include <optional>
#include <string>
#include <string_view>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "desk_rig.h"
#include "files/desk_files.h"
#include "files/file_system.h"
#include "toolkit/dialogs.h"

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
  std::optional<Colour> chooseColour(const std::string&, Colour) override { return std::nullopt; }

 protected:
  toolkit::MsgAnswer showMessage(const toolkit::MessageBoxRequest& request) override { return request.defaultButton; }
};

// The desk rig on the memory file system and the quiet dialogs; `start`
// runs the program's start-up, else the desk has no window.
struct FuzzDesk {
  explicit FuzzDesk(bool start) : rig({.start = start, .dialogs = &dialogs, .files = &disk}) {}
  QuietDialogs dialogs;
  MemoryFileSystem disk;
  testing::DeskRig rig;
  Desk& desk = rig.desk;
};

// The fuzzer's input as a file; inputs whose first byte is odd get the
// format's header for free, since it is most inputs' first hurdle.
inline std::string fileOf(const std::uint8_t* data, std::size_t size, std::string_view header) {
  std::string file;
  if (size > 0 && (data[0] & 1)) file = header;
  file.append(reinterpret_cast<const char*>(data), size);
  return file;
}

// The reader alone, on a desk that has no window: it must make none, and
// what it read must write, and read back, to the same bytes.
inline void readAlone(FuzzDesk& bare, const std::string& file, files::ReadOutcome (*read)(Desk&, const std::string&),
                      std::string (*bytes)(const DeskState&)) {
  bare.disk.contents = file;
  read(bare.desk, "fuzz");
  if (!bare.desk.windows().empty()) std::abort();
  const std::string once = bytes(bare.desk.state());
  bare.disk.contents = once;
  if (read(bare.desk, "fuzz").result != files::LoadResult::Loaded) std::abort();
  if (bytes(bare.desk.state()) != once) std::abort();
}

}  // namespace velorix::fuzz
