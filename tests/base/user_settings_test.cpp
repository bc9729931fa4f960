// The user's settings store: what it reads, what it writes, and that a
// failed save leaves the file as it was.
#include "base/user_settings.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <sstream>

namespace velorix {
namespace {

namespace fs = std::filesystem;

class UserSettingsFile : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the folder's real name over the X's, so this has to be a writable array, and
    // dir_ is taken from it only afterwards.
    char pattern[] = "/tmp/velorix-settings-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir_ = pattern;
  }
  void TearDown() override {
    std::error_code ec;
    // Owner access is put back first so that remove_all can get into the folder. The error_code
    // forms keep a failed cleanup from throwing.
    fs::permissions(dir_, fs::perms::owner_all, ec);
    fs::remove_all(dir_, ec);
  }
  // The "velorix" folder does not exist at the start of a test, so a first save has to make it.
  fs::path file() const { return dir_ / "velorix" / "settings"; }
  static std::string contents(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  // Makes the parent folder too; the temporary stream is closed when the statement ends, so the
  // text can be read straight away.
  static void write(const fs::path& p, const std::string& text) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
  }
  fs::path dir_;
};

TEST_F(UserSettingsFile, WhatIsSavedReadsBackTheSameIncludingLineBreaksAndBackslashes) {
  UserSettings a(file());
  EXPECT_TRUE(a.keys().empty());
  a.setNumber("network.universe", 65535);
  a.setText("network.note", "two\nlines \\ and\r a tab\t");
  a.setText("network.blank", " starts with a blank ");
  a.setText("windows.main", "");
  ASSERT_EQ(a.save(), "");
  // A second store on the same path, so the values below come from the disk and not from a's
  // memory.
  const UserSettings b(file());
  EXPECT_EQ(b.readProblem(), "");
  EXPECT_EQ(b.number("network.universe"), 65535);
  EXPECT_EQ(b.text("network.note"), "two\nlines \\ and\r a tab\t");
  EXPECT_EQ(b.text("network.blank"), " starts with a blank ");
  EXPECT_EQ(b.text("windows.main"), "");
  // The prefix leaves out windows.main, and the keys come back sorted, not in the order they were
  // set.
  EXPECT_EQ(b.keys("network."), (std::vector<std::string>{"network.blank", "network.note", "network.universe"}));
  // Every line of the file is one line: the line break went in escaped.
  EXPECT_NE(contents(file()).find("network.note=two\\nlines \\\\ and\\r a tab\\t\n"), std::string::npos);
}

TEST_F(UserSettingsFile, AHandWrittenOrDamagedFileLosesOnlyItsBadLines) {
  // In order: a comment, an empty line, a good setting with blanks and a CR around it, a line
  // without "=", a key with characters that are refused, an empty key, and a value that is text
  // but no number.
  write(file(),
        "# a comment\n\n  network.enabled = 1\r\nnot a setting\nbad key!=3\n=5\nnetwork.universe=12x\n"
        "other.addition=kept\n");
  UserSettings s(file());
  EXPECT_EQ(s.number("network.enabled"), 1);
  // The value 12x is kept as text; only number() turns it down, giving nullopt or the caller's
  // default.
  EXPECT_EQ(s.text("network.universe"), "12x");
  EXPECT_EQ(s.number("network.universe"), std::nullopt);  // not a whole number
  EXPECT_EQ(s.number("network.universe", 4), 4);
  EXPECT_EQ(s.keys(), (std::vector<std::string>{"network.enabled", "network.universe", "other.addition"}));
  // Another addition's keys survive a save by this one.
  s.setNumber("network.enabled", 0);
  ASSERT_EQ(s.save(), "");
  EXPECT_EQ(UserSettings(file()).text("other.addition"), "kept");
}

TEST_F(UserSettingsFile, AFailedSaveKeepsTheOldFileAndSaysWhy) {
  UserSettings s(file());
  s.setNumber("network.universe", 3);
  // This save must succeed before the limit is set, so that there is an old file to keep.
  ASSERT_EQ(s.save(), "");
  // The disk takes no file longer than 200 bytes now (a full disk, for root too).
  s.setText("network.long", std::string(400, 'x'));
  rlimit old{};
  getrlimit(RLIMIT_FSIZE, &old);
  // By default SIGXFSZ ends the process when a write passes the limit; ignored, the write fails
  // with an error that save can report.
  const auto oldSignal = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = old;
  // Only the soft limit is lowered, so the process may raise it again. The value of 400 characters
  // alone is past 200 bytes.
  small.rlim_cur = 200;
  setrlimit(RLIMIT_FSIZE, &small);
  const std::string problem = s.save();
  // Limit and signal are put back before the checks, so the rest of the test program runs without
  // them.
  setrlimit(RLIMIT_FSIZE, &old);
  std::signal(SIGXFSZ, oldSignal);
  EXPECT_NE(problem.find("cannot write " + file().string()), std::string::npos) << problem;
  const UserSettings kept(file());
  EXPECT_EQ(kept.number("network.universe"), 3);
  EXPECT_EQ(kept.text("network.long"), std::nullopt);
  std::vector<fs::path> left;
  for (const auto& e : fs::directory_iterator(file().parent_path())) left.push_back(e.path());
  EXPECT_EQ(left, std::vector<fs::path>{file()});  // no temporary file left behind
}

TEST_F(UserSettingsFile, AFolderInTheWayIsReportedNotFatal) {
  fs::create_directories(dir_ / "velorix" / "settings");  // the file's name is a folder
  UserSettings s(file());
  EXPECT_NE(s.readProblem(), "");
  s.setNumber("network.universe", 3);
  EXPECT_NE(s.save(), "");
}

TEST(UserSettings, AStoreInMemoryWritesNothingAndRefusesBadKeys) {
  UserSettings s;
  s.setNumber("a.b", 1);
  // An empty string means success here as well, although there is no file to write.
  EXPECT_EQ(s.save(), "");
  EXPECT_TRUE(s.file().empty());
  // A blank, an empty key and an "=" are each refused when set, before a save is involved; "=" is
  // what parts key from value in the file.
  EXPECT_THROW(s.setText("has blank", "x"), std::invalid_argument);
  EXPECT_THROW(s.setText("", "x"), std::invalid_argument);
  EXPECT_THROW(s.setText("a=b", "x"), std::invalid_argument);
}

TEST(UserSettings, TheFileFollowsTheXdgRules) {
  struct Case {
    const char* xdg;
    const char* home;
    const char* file;
  };
  const Case cases[] = {
      {"/cfg", "/home/op", "/cfg/velorix/settings"},
      {nullptr, "/home/op", "/home/op/.config/velorix/settings"},
      {"", "/home/op", "/home/op/.config/velorix/settings"},
      {"relative/cfg", "/home/op", "/home/op/.config/velorix/settings"},  // ignored, as the rules say
      {nullptr, nullptr, ""},
  };
  // Without an absolute xdg folder the file falls under .config in home; with neither folder the
  // path is empty.
  for (const Case& c : cases)
    EXPECT_EQ(userSettingsFile(c.xdg, c.home), fs::path(c.file)) << (c.xdg ? c.xdg : "(none)");
}

}  // namespace
}  // namespace velorix
