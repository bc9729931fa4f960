// A save changes a file's contents and nothing else it carries: its owner,
// group and mode, and its other names (hard links). A save that fails loses
// nothing: the old file is as it was, or the whole new file is kept and
// named; the message says which.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "files/file_system.h"
#include "files_rig.h"

namespace velorix::testing {
namespace {

namespace fs = std::filesystem;

struct stat statOf(const std::string& path) {
  struct stat st {};
  EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
  return st;
}

std::vector<std::string> namesIn(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

constexpr uid_t kOtherUser = 4242;
constexpr gid_t kOtherGroup = 4343;

TEST(SaveKeeps, HardLinkedFilesGetTheNewBytesUnderEveryName) {
  ScratchFolder folder;
  fs::create_directory(folder.path() / "other");
  const std::string name = folder.file("show.pat"), second = folder.file("other/same.pat");
  writeBytes(name, "old bytes, longer than the new ones");
  ::chmod(name.c_str(), 0604);
  fs::create_hard_link(name, second);
  const struct stat before = statOf(name);
  files::DiskFileSystem disk;
  std::string error;
  ASSERT_TRUE(disk.writeAll(name, "new", error)) << error;
  EXPECT_EQ(readBytes(name), "new");
  EXPECT_EQ(readBytes(second), "new") << "the other name sees the new bytes";
  const struct stat after = statOf(name);
  EXPECT_EQ(after.st_ino, before.st_ino);
  EXPECT_EQ(after.st_nlink, 2u);
  EXPECT_EQ(after.st_mode & 07777, 0604u);
  EXPECT_EQ(namesIn(folder.path()), (std::vector<std::string>{"other", "show.pat"}));
}

TEST(SaveKeeps, AnotherUsersFileKeepsItsOwnerGroupAndMode) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root can give a file to another user";
  struct Case {
    const char* what;
    bool hardLinked;
    mode_t mode;
  };
  const Case cases[] = {
      {"a file of its own", false, 0640},
      {"a hard-linked file", true, 0600},
      {"set-group bit", false, 02664},
  };
  for (const Case& c : cases) {
    ScratchFolder folder;
    const std::string path = folder.file("show.sbm");
    writeBytes(path, "old");
    if (c.hardLinked) fs::create_hard_link(path, folder.file("link.sbm"));
    ASSERT_EQ(::chown(path.c_str(), kOtherUser, kOtherGroup), 0);
    ASSERT_EQ(::chmod(path.c_str(), c.mode), 0);
    files::DiskFileSystem disk;
    std::string error;
    ASSERT_TRUE(disk.writeAll(path, "new", error)) << c.what << ": " << error;
    EXPECT_EQ(readBytes(path), "new") << c.what;
    const struct stat st = statOf(path);
    EXPECT_EQ(st.st_uid, kOtherUser) << c.what;
    EXPECT_EQ(st.st_gid, kOtherGroup) << c.what;
    EXPECT_EQ(st.st_mode & 07777, c.mode) << c.what;
    if (c.hardLinked) {
      EXPECT_EQ(readBytes(folder.file("link.sbm")), "new") << c.what;
    }
  }
}

// A user who may write another's file but not give a file away: the file
// is rewritten in place, so it stays its owner's.
TEST(SaveKeeps, AFileTheSaverCannotGiveAwayIsRewrittenInPlace) {
  if (::geteuid() != 0) GTEST_SKIP() << "the test takes on two users, which needs root";
  ScratchFolder folder;
  constexpr uid_t kSaver = 4244;
  const std::string path = folder.file("show.pat");
  writeBytes(path, "old");
  ASSERT_EQ(::chown(path.c_str(), kOtherUser, kOtherGroup), 0);
  ASSERT_EQ(::chmod(path.c_str(), 0664), 0);  // the group may write it
  ASSERT_EQ(::chmod(folder.path().c_str(), 0777), 0);
  const ino_t inode = statOf(path).st_ino;
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // The saver is in the file's group, and is not root.
    const gid_t groups[] = {kOtherGroup};
    if (::setgroups(1, groups) != 0 || ::setresgid(kOtherGroup, kOtherGroup, kOtherGroup) != 0 ||
        ::setresuid(kSaver, kSaver, kSaver) != 0)
      ::_exit(3);
    files::DiskFileSystem disk;
    std::string error;
    ::_exit(disk.writeAll(path, "new bytes", error) ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  ASSERT_EQ(WEXITSTATUS(status), 0) << "the save failed (3: could not take on the saver)";
  EXPECT_EQ(readBytes(path), "new bytes");
  const struct stat st = statOf(path);
  EXPECT_EQ(st.st_uid, kOtherUser);
  EXPECT_EQ(st.st_gid, kOtherGroup);
  EXPECT_EQ(st.st_mode & 07777, 0664u);
  EXPECT_EQ(st.st_ino, inode);
  EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{"show.pat"});
}

// A rewrite in place that stops part way leaves the file incomplete: the
// whole new file is kept beside it, and the failure names it.
TEST(SaveKeeps, ARewriteThatStopsPartWayKeepsTheWholeNewFile) {
  ScratchFolder folder;
  const std::string path = folder.file("show.pat");
  const std::string replacement(5000, 'n');
  writeBytes(path, "old");
  fs::create_hard_link(path, folder.file("link.pat"));
  files::FaultyFileSystem disk;
  disk.failRewriteAfterBytes = 1000;
  files::SaveFailure failure;
  ASSERT_FALSE(disk.writeAll(path, replacement, failure));
  EXPECT_EQ(failure.error, "Input/output error");
  EXPECT_EQ(failure.left, files::SaveLeft::PartialFile);
  ASSERT_FALSE(failure.copy.empty());
  EXPECT_EQ(fs::path(failure.copy).parent_path(), folder.path());
  EXPECT_EQ(readBytes(failure.copy), replacement);

  // A full disk stops the copy, before the file is touched.
  disk.heal();
  fs::remove(failure.copy);
  writeBytes(path, "old");
  disk.failAfterBytes = 1000;
  ASSERT_FALSE(disk.writeAll(path, replacement, failure));
  EXPECT_EQ(failure.left, files::SaveLeft::OldFile);
  EXPECT_EQ(readBytes(folder.file("link.pat")), "old");
  EXPECT_EQ(namesIn(folder.path()), (std::vector<std::string>{"link.pat", "show.pat"}));
}

// What the operator is told after a failed save, by what is on disk.
TEST(SaveKeeps, TheMessageSaysWhatIsOnDisk) {
  struct Case {
    const char* what;
    std::function<void(FilesRig&, const std::string& path)> setUp;
    const char* after;  // the message after "Cannot save the file PATH (ERROR). "
  };
  const Case cases[] = {
      {"an old file kept",
       [](FilesRig& rig, const std::string& p) {
         writeBytes(p, "old");
         rig.disk.failAfterBytes = 10;
       },
       "The file on disk is as it was."},
      {"no file before", [](FilesRig& rig, const std::string&) { rig.disk.refuseCreate = EACCES; },
       "No file was made."},
      {"a link to nothing",
       [](FilesRig& rig, const std::string& p) {
         fs::create_symlink("made.pat", p);
         rig.disk.refuseCreate = EROFS;
       },
       "No file was made."},
      {"a rewrite stopped part way",
       [](FilesRig& rig, const std::string& p) {
         writeBytes(p, "old");
         fs::create_hard_link(p, rig.file("link.pat"));
         rig.disk.failRewriteAfterBytes = 10;
       },
       "Only part of it was rewritten; the whole new file is kept as COPY."},
  };
  for (const Case& c : cases) {
    FilesRig rig;
    const std::string path = rig.file("show.pat");
    c.setUp(rig, path);
    rig.menu(rig.main().savepatch, path);
    const std::string message = rig.lastMessage();
    const std::string head = "Cannot save the file " + path + " (";
    ASSERT_EQ(message.compare(0, head.size(), head), 0) << c.what << ": " << message;
    std::string after = message.substr(message.find("). ") + 3);
    if (const std::size_t copy = after.find(rig.file(".show.pat.")); copy != std::string::npos) {
      EXPECT_EQ(readBytes(after.substr(copy, after.size() - copy - 1)).substr(0, 10), "DMXPATCHV3") << c.what;
      after.replace(copy, after.size() - copy - 1, "COPY");
    }
    EXPECT_EQ(after, c.after) << c.what;
    EXPECT_FALSE(fs::exists(rig.file("made.pat"))) << c.what;
  }
}

}  // namespace
}  // namespace velorix::testing
