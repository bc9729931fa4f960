// The desk's log of the program: its place by the XDG rules, the lines on
// standard error and in the file (appended, with the time), the folders it
// makes, a file that has grown too large moved aside, and a file that
// cannot be written said once while the lines still reach standard error.
#include "base/file_desk_log.h"

#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <sstream>

#include "temp_folder.h"

namespace velorix {
namespace {

namespace fs = std::filesystem;

// Each case pairs a state folder and a home folder with the expected file. An unset, empty or
// relative state folder falls back to .local/state under home, and with no usable folder at all
// the path is empty.
TEST(DeskLogFile, FollowsTheXdgRules) {
  struct Case {
    const char* state;
    const char* home;
    const char* file;
  };
  for (const Case c : {Case{"/x/state", "/home/op", "/x/state/velorix/desk.log"},
                       Case{nullptr, "/home/op", "/home/op/.local/state/velorix/desk.log"},
                       Case{"", "/home/op", "/home/op/.local/state/velorix/desk.log"},
                       Case{"relative/state", "/home/op", "/home/op/.local/state/velorix/desk.log"},
                       Case{"/x/state", nullptr, "/x/state/velorix/desk.log"}, Case{nullptr, nullptr, ""},
                       Case{"relative", "", ""}}) {
    // A std::string cannot be built from a null pointer, so unset values are given a text of their
    // own.
    SCOPED_TRACE(std::string(c.state ? c.state : "(unset)") + " " + (c.home ? c.home : "(unset)"));
    EXPECT_EQ(deskLogFile(c.state, c.home), fs::path(c.file));
  }
}

class FileDeskLogTest : public ::testing::Test {
 protected:
  // Read in binary so the bytes compare exactly; a file that cannot be opened gives an empty
  // string.
  static std::string contents(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  testing::TempFolder folder_{"velorix-log"};
  // Bound to folder_, which therefore has to be declared first.
  const fs::path& dir_ = folder_.path();
};

TEST_F(FileDeskLogTest, EachLineGoesToStandardErrorAndIsAppendedWithTheTimeInFoldersOfTheUserAlone) {
  const fs::path file = dir_ / "state" / "velorix" / "desk.log";
  std::ostringstream err;
  {
    FileDeskLog log(file, &err);
    EXPECT_EQ(log.where(), file.string());
    EXPECT_FALSE(fs::exists(file)) << "nothing is made before the first line";
    log.write("Open DMX USB Adapter: permission denied");
  }
  // A second log on the same file shows that a restart adds to the earlier line instead of
  // replacing it.
  FileDeskLog again(file, &err);
  again.write("Open DMX USB Adapter: working again");

  EXPECT_EQ(err.str(), "velorix: Open DMX USB Adapter: permission denied\nvelorix: Open DMX USB Adapter: working again\n");
  // "YYYY-MM-DD HH:MM:SS " before each line.
  const auto stamped = [](const std::string& text, const std::string& line) {
    const std::string shape = "dddd-dd-dd dd:dd:dd ";
    // The exact length is checked first, which keeps the indexing below in range. For "working
    // again" that is 20 for the stamp, 35 for the line and 1 for the line break, 56 in all.
    if (text.size() != shape.size() + line.size() + 1 || text.back() != '\n') return false;
    for (std::size_t i = 0; i < shape.size(); ++i)
      if (shape[i] == 'd' ? !std::isdigit(static_cast<unsigned char>(text[i])) : text[i] != shape[i]) return false;
    return text.compare(shape.size(), line.size(), line) == 0;
  };
  const std::string written = contents(file);
  // Start of the second line. Without a line break, npos + 1 wraps to 0, the first piece is empty
  // and the check on it fails.
  const std::size_t cut = written.find('\n') + 1;
  EXPECT_TRUE(stamped(written.substr(0, cut), "Open DMX USB Adapter: permission denied")) << written;
  EXPECT_TRUE(stamped(written.substr(cut), "Open DMX USB Adapter: working again")) << written;
  for (const fs::path& folder : {dir_ / "state", dir_ / "state" / "velorix"})
    EXPECT_EQ(fs::status(folder).permissions() & fs::perms::all, fs::perms::owner_all) << folder;
  EXPECT_EQ(fs::status(file).permissions() & (fs::perms::group_all | fs::perms::others_all), fs::perms::none);
}

TEST_F(FileDeskLogTest, AFileGrownTooLargeIsMovedAsideWhenTheLogStarts) {
  const fs::path file = dir_ / "desk.log";
  // One byte over the limit. The temporary stream closes at the end of the statement, so the whole
  // file is on disk before the log is made.
  std::ofstream(file) << std::string(FileDeskLog::kLargest + 1, 'x');
  FileDeskLog log(file, nullptr);
  log.write("a new start");
  EXPECT_EQ(fs::file_size(fs::path(file.string() + ".old")), FileDeskLog::kLargest + 1);
  EXPECT_NE(contents(file).find(" a new start\n"), std::string::npos);
  // The new file holds just the one stamped line, 20 + 11 + 1 = 32 bytes, so none of the old
  // content was carried over.
  EXPECT_LT(fs::file_size(file), 100u);
}

TEST_F(FileDeskLogTest, AFileThatCannotBeWrittenIsSaidOnceAndTheLinesStillReachStandardError) {
  // A folder that is a file: nothing can be made under it, not even by root.
  std::ofstream(dir_ / "blocker") << "x";
  std::ostringstream err;
  FileDeskLog log(dir_ / "blocker" / "velorix" / "desk.log", &err);
  log.write("first");
  log.write("second");
  const std::string said = err.str();
  // rfind from position 0 can match only at the start, so this is a prefix test: the line itself
  // comes first, then the complaint about the file.
  EXPECT_EQ(said.rfind("velorix: first\nvelorix: the log file is not kept: ", 0), 0u) << said;
  EXPECT_NE(said.find("blocker"), std::string::npos) << said;
  EXPECT_EQ(said.substr(said.size() - 16), "velorix: second\n") << said;
  // Searches again from one past the first hit; the prefix test above has already shown that there
  // is a first one.
  EXPECT_EQ(said.find("not kept", said.find("not kept") + 1), std::string::npos) << "said once: " << said;
}

TEST(FileDeskLog, WithoutAFileOnlyStandardErrorHasTheLines) {
  std::ostringstream err;
  // An empty path means no file is kept, and where() then says so in words.
  FileDeskLog log({}, &err);
  log.write("line");
  EXPECT_EQ(err.str(), "velorix: line\n");
  EXPECT_EQ(log.where(), "standard error only");
}

}  // namespace
}  // namespace velorix
