#pragma once
// A started desk on the desk rig whose files go to a scratch folder of its
// own through the rig's disk with faults to order; dialogs are answered from
// queues.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

#include "desk_rig.h"
#include "files/record_file.h"
#include "toolkit/menu.h"

namespace velorix::testing {

// A folder that is removed with everything in it when the test ends.
class ScratchFolder {
 public:
  ScratchFolder() {
    const ::testing::TestInfo* t = ::testing::UnitTest::GetInstance()->current_test_info();
    path_ = std::filesystem::temp_directory_path() /
            ("velorix-" + std::string(t ? t->test_suite_name() : "x") + "-" + (t ? t->name() : "y") + "-" +
             std::to_string(::getpid()) + "-" + std::to_string(counter()++));
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~ScratchFolder() {
    std::error_code ec;
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all, ec);
    std::filesystem::remove_all(path_, ec);
  }
  std::string file(const std::string& name) const { return (path_ / name).string(); }
  const std::filesystem::path& path() const { return path_; }

 private:
  static int& counter() {
    static int n = 0;
    return n;
  }
  std::filesystem::path path_;
};

inline std::string readBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void writeBytes(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out << bytes;
}

// The lines of a file's bytes, as the desk's record reader splits them.
inline std::vector<std::string> linesOf(const std::string& bytes) {
  std::vector<std::string> lines;
  files::RecordReader r(bytes);
  for (std::string l; r.next(l);) lines.push_back(l);
  return lines;
}

struct FilesRig : DeskRig {
  ScratchFolder folder;

  std::string file(const std::string& name) const { return folder.file(name); }

  // The operator picks a menu item of the main desk, answering its file
  // dialog with `path` (nothing: cancel).
  void menu(toolkit::MenuItem& item, std::optional<std::string> path) {
    dialogs.queueFile(std::move(path));
    item.userClick();
    desk.collectGarbage();
  }
  std::size_t messageCount() const { return dialogs.messages().size(); }
  std::string lastMessage() const { return dialogs.messages().empty() ? "" : dialogs.messages().back().request.text; }
};

}  // namespace velorix::testing
