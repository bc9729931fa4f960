// The disk: whole-file reads, atomic writes, and saves that fail without
// touching the old file.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

#include "files/file_system.h"
#include "files_rig.h"

namespace velorix::testing {
namespace {

namespace fs = std::filesystem;

// Every file in the folder: a failed save leaves no temporary file behind.
std::vector<std::string> filesIn(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

TEST(DiskFileSystem, WritesAndReadsWholeFiles) {
  ScratchFolder folder;
  files::DiskFileSystem disk;
  std::vector<std::string> opened;
  disk.onOpen = [&](files::FileAccess a, const std::string& p) {
    opened.push_back((a == files::FileAccess::Read ? "read " : "write ") + fs::path(p).filename().string());
  };
  const std::string path = folder.file("a.pat");
  std::string error;
  const std::string bytes("one\r\n\0two\r\n", 11);
  ASSERT_TRUE(disk.writeAll(path, bytes, error)) << error;
  EXPECT_EQ(readBytes(path), bytes);
  ASSERT_TRUE(disk.writeAll(path, "shorter", error)) << error;
  EXPECT_EQ(disk.readAll(path, error), "shorter");
  EXPECT_EQ(filesIn(folder.path()), std::vector<std::string>{"a.pat"});
  EXPECT_EQ(opened, (std::vector<std::string>{"write a.pat", "write a.pat", "read a.pat"}));
  // The temporary copy's name stays within the system's limit for a name.
  const std::string longest = folder.file(std::string(251, 'n') + ".pat");
  EXPECT_TRUE(disk.writeAll(longest, "long", error)) << error;
  EXPECT_EQ(readBytes(longest), "long");
}

TEST(DiskFileSystem, ReadFailuresSayWhy) {
  ScratchFolder folder;
  files::DiskFileSystem disk;
  std::string error;
  EXPECT_EQ(disk.readAll(folder.file("missing.pat"), error), std::nullopt);
  EXPECT_EQ(error, "No such file or directory");
  EXPECT_EQ(disk.readAll(folder.path().string(), error), std::nullopt);
  EXPECT_EQ(error, "Is a directory");
  EXPECT_FALSE(disk.writeAll(folder.path().string(), "x", error));
  EXPECT_FALSE(disk.writeAll(folder.file("no/such/folder.pat"), "x", error));
  EXPECT_EQ(error, "No such file or directory");
}

TEST(DiskFileSystem, KeepsPermissionsAndFollowsLinks) {
  ScratchFolder folder;
  files::DiskFileSystem disk;
  const std::string real = folder.file("real.sbm"), link = folder.file("link.sbm");
  writeBytes(real, "old");
  ::chmod(real.c_str(), 0640);
  fs::create_symlink(real, link);
  std::string error;
  ASSERT_TRUE(disk.writeAll(link, "new", error)) << error;
  EXPECT_TRUE(fs::is_symlink(link)) << "the link stays a link";
  EXPECT_EQ(readBytes(real), "new");
  struct stat st {};
  ASSERT_EQ(::stat(real.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0640u);
}

// A save that fails, wherever it fails, keeps the old file byte for byte.
TEST(FaultyFileSystem, AFailedSaveKeepsTheOldFile) {
  ScratchFolder folder;
  const std::string path = folder.file("show.sbm");
  const std::string old = "old contents\r\n";
  const std::string replacement(100000, 'x');
  struct Case {
    const char* what;
    std::function<void(files::FaultyFileSystem&)> fault;
    const char* error;
  };
  const Case cases[] = {
      {"disk full at once", [](auto& d) { d.failAfterBytes = 0; }, "No space left on device"},
      {"disk full half way", [](auto& d) { d.failAfterBytes = 50000; }, "No space left on device"},
      {"disk full one byte short", [&](auto& d) { d.failAfterBytes = replacement.size() - 1; }, "No space left on device"},
      {"folder not writable", [](auto& d) { d.refuseCreate = EACCES; }, "Permission denied"},
      {"read-only file system", [](auto& d) { d.refuseCreate = EROFS; }, "Read-only file system"},
  };
  for (const Case& c : cases) {
    writeBytes(path, old);
    files::FaultyFileSystem disk;
    c.fault(disk);
    std::string error;
    EXPECT_FALSE(disk.writeAll(path, replacement, error)) << c.what;
    EXPECT_EQ(error, c.error) << c.what;
    EXPECT_EQ(readBytes(path), old) << c.what;
    EXPECT_EQ(filesIn(folder.path()), std::vector<std::string>{"show.sbm"}) << c.what;
    disk.heal();
    EXPECT_TRUE(disk.writeAll(path, replacement, error)) << c.what << ": " << error;
    EXPECT_EQ(readBytes(path), replacement) << c.what;
  }
}

// What the owner protected stays as it was: a folder that takes no new
// file, or a file that is not writable (the save would else replace it
// through the folder, which is writable).
TEST(DiskFileSystem, ProtectedFoldersAndFilesAreKept) {
  if (::geteuid() == 0) GTEST_SKIP() << "root writes into any folder and file; the faulty disk covers this case";
  struct Case {
    const char* what;
    fs::perms folder, file;
  };
  const fs::perms all = fs::perms::owner_all;
  const fs::perms readable = fs::perms::owner_read | fs::perms::owner_exec;
  const Case cases[] = {
      {"folder not writable", readable, fs::perms::owner_read | fs::perms::owner_write},
      {"file not writable", all, fs::perms::owner_read},
  };
  for (const Case& c : cases) {
    ScratchFolder folder;
    const std::string path = folder.file("a.pat");
    writeBytes(path, "old");
    fs::permissions(path, c.file);
    fs::permissions(folder.path(), c.folder);
    files::DiskFileSystem disk;
    std::string error;
    EXPECT_FALSE(disk.writeAll(path, "new", error)) << c.what;
    EXPECT_EQ(error, "Permission denied") << c.what;
    EXPECT_EQ(readBytes(path), "old") << c.what;
    fs::permissions(folder.path(), all);
    EXPECT_EQ(filesIn(folder.path()), std::vector<std::string>{"a.pat"}) << c.what;
    EXPECT_EQ(fs::status(path).permissions() & fs::perms::all, c.file) << c.what;
  }
}

}  // namespace
}  // namespace velorix::testing
