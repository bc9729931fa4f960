// The About window and its system information button.
#include <gtest/gtest.h>

#include <ostream>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <sys/wait.h>
#include <thread>

#include "app/linux_system_info_tool.h"
#include "desk/overschuif.h"
#include "desk_rig.h"

namespace velorix::testing {
namespace {

TEST(About, LoadShowsTitleAndVersion) {
  DeskRig rig;
  overschuif& about = rig.desk.overschuif();
  about.show();
  EXPECT_EQ(about.caption(), "About Velorix Live V10");
  EXPECT_EQ(about.lblTitle.text(), "Velorix Live V10");
  EXPECT_EQ(about.lblVersion.text(), "Version 10.0.43");
  EXPECT_EQ(about.lblDescription.text(), "Velorix A PC Based Lighting control Desk");
  EXPECT_FALSE(about.maxButton);
  EXPECT_FALSE(about.minButton);
  EXPECT_FALSE(about.showInTaskbar);
  // One button is both default and cancel, and its click unloads the window rather than only
  // hiding it.
  EXPECT_EQ(about.defaultButton, &about.cmdOK);
  EXPECT_EQ(about.cancelButton, &about.cmdOK);
  about.cmdOK.userClick();
  EXPECT_FALSE(rig.desk.isLoaded("overschuif"));
}

struct SysInfoCase {
  const char* name;
  std::optional<std::string> found;
  bool startSucceeds;
  bool started;
  bool unavailableMessage;
};
void PrintTo(const SysInfoCase& c, std::ostream* os) { *os << c.name; }

class SystemInfo : public ::testing::TestWithParam<SysInfoCase> {};

// The fake tool notes the path before it answers, so a failed start still counts as one start and
// brings the message as well. With no program found, start is not called and only the message
// comes.
TEST_P(SystemInfo, StartsTheToolOrSaysItIsUnavailable) {
  const SysInfoCase& c = GetParam();
  DeskRig rig;
  rig.systemInfo.program = c.found;
  rig.systemInfo.startSucceeds = c.startSucceeds;
  overschuif& about = rig.desk.overschuif();
  about.show();
  about.cmdSysInfo.userClick();
  EXPECT_EQ(rig.systemInfo.started.size(), c.found ? 1u : 0u);
  ASSERT_EQ(rig.dialogs.messages().size(), c.unavailableMessage ? 1u : 0u);
  if (c.unavailableMessage) {
    const toolkit::MessageBoxRequest& m = rig.dialogs.messages()[0].request;
    EXPECT_EQ(m.text, "System Information Is Unavailable At This Time");
    EXPECT_EQ(m.title, "Velorix Live V10");
    EXPECT_EQ(m.buttons, toolkit::MsgButtons::OK);
  }
  EXPECT_TRUE(about.shown());
}

const SysInfoCase kSysInfoCases[] = {
    {"FoundAndStarted", std::string("/usr/bin/hardinfo2"), true, true, false},
    {"FoundButWillNotStart", std::string("/usr/bin/hardinfo2"), false, true, true},
    {"NoneInstalled", std::nullopt, true, false, true},
};

// The case name becomes part of the test name, where gtest accepts only letters, digits and
// underscores and wants no duplicates.
INSTANTIATE_TEST_SUITE_P(About, SystemInfo, ::testing::ValuesIn(kSysInfoCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(About, NoToolOnThePlatformSaysUnavailable) {
  DeskRig rig({.today = nullptr, .systemInfo = false});
  rig.desk.overschuif().show();
  rig.desk.overschuif().cmdSysInfo.userClick();
  ASSERT_EQ(rig.dialogs.messages().size(), 1u);
  EXPECT_EQ(rig.dialogs.messages()[0].request.text, "System Information Is Unavailable At This Time");
}

// A folder of stand-in programs for the PATH lookup.
class ToolFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test's own name keeps the tests of this fixture apart, and the first remove_all clears
    // anything an earlier run left under the same name.
    root_ = std::filesystem::temp_directory_path() /
            ("velorix-sysinfo-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(root_ / "a");
    std::filesystem::create_directories(root_ / "b");
  }
  void TearDown() override { std::filesystem::remove_all(root_); }

  std::string put(const std::string& dir, const std::string& name, bool executable) {
    const auto p = root_ / dir / name;
    // The temporary stream closes at the end of this statement, before the permissions change and
    // before anything runs the script; Linux can refuse to execute a file still open for writing.
    std::ofstream(p) << "#!/bin/sh\nexit 0\n";
    std::filesystem::permissions(p, executable ? std::filesystem::perms::owner_all
                                               : std::filesystem::perms::owner_read);
    return p.string();
  }
  std::string dir(const std::string& d) const { return (root_ / d).string(); }

  std::filesystem::path root_;
};

TEST_F(ToolFolder, FirstListedProgramThatCanRunWins) {
  put("a", "hardinfo2", false);                     // not executable
  put("a", "gnome-system-monitor", true);           // later in the list
  const std::string kinfo = put("b", "kinfocenter", true);
  // The path holds a relative entry, an empty one and a trailing slash. Program order outranks
  // folder order: folder a comes first and has a runnable gnome-system-monitor, yet kinfocenter in
  // b wins, and its path has no doubled slash.
  LinuxSystemInfoTool tool("relative/bin::" + dir("a") + ":" + dir("b") + "/");
  EXPECT_EQ(tool.find(), kinfo);
}

TEST_F(ToolFolder, NothingOnThePathFindsNothing) {
  // Runnable, but not a name the tool looks for.
  put("a", "msinfo32", true);
  EXPECT_EQ(LinuxSystemInfoTool(dir("a")).find(), std::nullopt);
  EXPECT_EQ(LinuxSystemInfoTool("").find(), std::nullopt);
}

TEST_F(ToolFolder, StartReportsWhetherTheProgramRan) {
  // start is given a full path, so the empty search path does not matter here.
  LinuxSystemInfoTool tool("");
  EXPECT_FALSE(tool.start(dir("a") + "/missing"));
  EXPECT_TRUE(tool.start(put("a", "hardinfo", true)));
}

// Waits (a long while at most) until `done` holds.
template <typename Done>
bool eventually(Done done) {
  // 1000 waits of 10 ms, about ten seconds in all. The condition is tested again on return, so
  // done must be harmless to call repeatedly.
  for (int i = 0; i < 1000 && !done(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  return done();
}

// One copy of the tool at a time, and a copy that ends is collected at once,
// not left as a zombie until the next click.
TEST_F(ToolFolder, OneCopyRunsAtATimeAndAnEndedCopyIsCollected) {
  const std::string log = dir("a") + "/started";
  const std::string program = dir("a") + "/hardinfo";
  // Each start appends one line to the log. exec lets sleep take over the shell's process, so a
  // signal to the known id ends it; without exec the shell would end and sleep would run on.
  std::ofstream(program) << "#!/bin/sh\necho started >> '" << log << "'\nexec sleep 60\n";
  std::filesystem::permissions(program, std::filesystem::perms::owner_all);
  const auto starts = [&] {
    // A log not yet written fails to open and counts as 0.
    std::ifstream in(log);
    int n = 0;
    for (std::string line; std::getline(in, line);) ++n;
    return n;
  };
  LinuxSystemInfoTool tool("");
  ASSERT_TRUE(tool.start(program));
  const std::optional<pid_t> first = tool.runningCopy();
  ASSERT_TRUE(first);
  // Waits for the line before sending any signal, since a copy ended too soon might never write it
  // and the later counts would be wrong.
  ASSERT_TRUE(eventually([&] { return starts() == 1; }));
  EXPECT_TRUE(tool.start(program)) << "a click while the tool runs is no failure";
  EXPECT_TRUE(tool.start(program));
  EXPECT_EQ(tool.runningCopy(), first) << "no second copy";

  ASSERT_EQ(::kill(*first, SIGTERM), 0);
  // Collected with no click: the process is gone, not a zombie (a zombie
  // still takes signal 0).
  EXPECT_TRUE(eventually([&] { return ::kill(*first, 0) != 0 && errno == ESRCH; }));
  EXPECT_TRUE(eventually([&] { return !tool.runningCopy(); }));
  // Still one line, so the two extra calls ran nothing.
  EXPECT_EQ(starts(), 1);

  ASSERT_TRUE(tool.start(program));
  const std::optional<pid_t> second = tool.runningCopy();
  ASSERT_TRUE(second);
  EXPECT_TRUE(eventually([&] { return starts() == 2; })) << "the copy ended: a click starts another";
  ::kill(*second, SIGTERM);
  // Waits until the second copy is gone, so that it does not outlive the test and its folder.
  EXPECT_TRUE(eventually([&] { return ::kill(*second, 0) != 0 && errno == ESRCH; }));
}

}  // namespace
}  // namespace velorix::testing
