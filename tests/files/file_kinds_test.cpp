// What a name leads to: loads and saves take a regular file only (a named
// pipe, a device or a socket is refused without waiting and left as it is),
// and symbolic links are followed as an ordinary open for writing follows
// them.
#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <future>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include "files/file_system.h"
#include "files_rig.h"

namespace velorix::testing {
namespace {

namespace fs = std::filesystem;

enum class Kind { Pipe, Socket, Device };

struct SpecialFile {
  Kind kind;
  const char* name;
  const char* error;  // what a load or a save says of it
  mode_t type;        // S_IFIFO ...
};

const SpecialFile kSpecialFiles[] = {
    {Kind::Pipe, "pipe.pat", "Not a regular file: a named pipe", S_IFIFO},
    {Kind::Socket, "socket.pat", "Not a regular file: a socket", S_IFSOCK},
    {Kind::Device, "null.pat", "Not a regular file: a device", S_IFCHR},
};

// Makes the special file; false when the system does not let this user
// (a device needs root).
bool make(const SpecialFile& s, const std::string& path) {
  switch (s.kind) {
    case Kind::Pipe: return ::mkfifo(path.c_str(), 0666) == 0;
    case Kind::Device: return ::mknod(path.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0;  // as /dev/null
    case Kind::Socket: {
      const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
      sockaddr_un addr{};
      addr.sun_family = AF_UNIX;
      if (fd < 0 || path.size() >= sizeof addr.sun_path) return false;
      path.copy(addr.sun_path, path.size());
      const bool bound = ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
      ::close(fd);
      return bound;
    }
  }
  return false;
}

mode_t typeOf(const std::string& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0 ? (st.st_mode & S_IFMT) : 0;
}

// Runs `job`, failing the test if it waits on the named pipe `pipe`: after
// a long grace the pipe is opened for writing and closed, which frees a
// reader held in open(2), so the test ends either way.
template <typename Job>
auto withoutWaitingOn(const std::string& pipe, Job job) {
  auto done = std::async(std::launch::async, job);
  if (done.wait_for(std::chrono::seconds(20)) == std::future_status::timeout) {
    ADD_FAILURE() << "waited on the named pipe " << pipe;
    const int w = ::open(pipe.c_str(), O_WRONLY | O_NONBLOCK);
    if (w >= 0) ::close(w);
  }
  return done.get();
}

TEST(FileKinds, LoadsAndSavesRefuseWhatIsNoRegularFileAndChangeNothing) {
  ScratchFolder folder;
  files::DiskFileSystem disk;
  for (const SpecialFile& s : kSpecialFiles) {
    const std::string path = folder.file(s.name), link = folder.file(std::string("to-") + s.name);
    if (!make(s, path)) {
      ASSERT_EQ(s.kind, Kind::Device) << "cannot make " << path;
      continue;  // not root: devices are checked through the machine's own below
    }
    fs::create_symlink(path, link);
    for (const std::string& name : {path, link}) {
      std::string error;
      const auto bytes = withoutWaitingOn(path, [&] { return disk.readAll(name, error); });
      EXPECT_EQ(bytes, std::nullopt) << name;
      EXPECT_EQ(error, s.error) << name;

      files::SaveFailure failure;
      EXPECT_FALSE(withoutWaitingOn(path, [&] { return disk.writeAll(name, "DMXPATCHV3\r\n", failure); })) << name;
      EXPECT_EQ(failure.error, s.error) << name;
      EXPECT_EQ(failure.left, files::SaveLeft::OtherThing) << name;
      EXPECT_EQ(typeOf(path), s.type) << name << " is still what it was";
    }
    EXPECT_EQ(typeOf(link), static_cast<mode_t>(S_IFLNK));
  }
  // The machine's own devices: a load says what they are (a save onto one
  // is checked above, on a device of the test's own).
  for (const char* device : {"/dev/null", "/dev/zero"}) {
    std::string error;
    EXPECT_EQ(disk.readAll(device, error), std::nullopt) << device;
    EXPECT_EQ(error, "Not a regular file: a device") << device;
  }
  for (const auto& e : fs::directory_iterator(folder.path()))
    EXPECT_NE(e.path().filename().string().front(), '.') << "a temporary file was left: " << e.path();
}

// The operator sees which file was refused, and the desk goes on.
TEST(FileKinds, TheDeskNamesTheFileItRefuses) {
  FilesRig rig;
  const std::string pipe = rig.file("pipe.pat");
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0666), 0);
  rig.st.Patch_File = "before.pat";
  withoutWaitingOn(pipe, [&] { rig.menu(rig.main().loadpatch, pipe); });
  EXPECT_EQ(rig.lastMessage(),
            "Cannot open the file " + pipe + " (Not a regular file: a named pipe). Nothing was loaded from it.");
  EXPECT_EQ(rig.st.Patch_File, "before.pat");
  withoutWaitingOn(pipe, [&] { rig.menu(rig.main().Save_Submix, pipe); });
  EXPECT_EQ(rig.lastMessage(),
            "Cannot save the file " + pipe + " (Not a regular file: a named pipe). Nothing was changed.");
  EXPECT_EQ(typeOf(pipe), static_cast<mode_t>(S_IFIFO));
}

TEST(FileKinds, LinksAreFollowedAsAnOpenForWritingFollowsThem) {
  struct Case {
    const char* what;
    std::vector<std::pair<const char*, const char*>> links;  // name -> what it holds
    const char* saved;                                       // the name given to the save
    const char* written;                                     // the file that gets the bytes, or null
    const char* error;
    files::SaveLeft left;
  };
  const Case cases[] = {
      {"a link to a file", {{"link.pat", "real.pat"}}, "link.pat", "real.pat", "", {}},
      {"a chain through a folder", {{"sub/link.pat", "../hop.pat"}, {"hop.pat", "real.pat"}}, "sub/link.pat",
       "real.pat", "", {}},
      {"a link to nothing makes its file", {{"link.pat", "made.pat"}}, "link.pat", "made.pat", "", {}},
      {"a link to nothing in a missing folder", {{"link.pat", "nowhere/made.pat"}}, "link.pat", nullptr,
       "No such file or directory", files::SaveLeft::NoFile},
      {"a link to itself", {{"loop.pat", "loop.pat"}}, "loop.pat", nullptr, "Too many levels of symbolic links",
       files::SaveLeft::OtherThing},
      {"two links in a loop", {{"a.pat", "b.pat"}, {"b.pat", "a.pat"}}, "a.pat", nullptr,
       "Too many levels of symbolic links", files::SaveLeft::OtherThing},
  };
  for (const Case& c : cases) {
    ScratchFolder folder;
    fs::create_directory(folder.path() / "sub");
    writeBytes(folder.file("real.pat"), "old");
    for (const auto& [name, to] : c.links) fs::create_symlink(to, folder.path() / name);
    files::DiskFileSystem disk;
    files::SaveFailure failure;
    const bool saved = disk.writeAll(folder.file(c.saved), "new", failure);
    EXPECT_EQ(saved, c.written != nullptr) << c.what;
    if (c.written) {
      EXPECT_EQ(readBytes(folder.file(c.written)), "new") << c.what;
    } else {
      EXPECT_EQ(failure.error, c.error) << c.what;
      EXPECT_EQ(failure.left, c.left) << c.what;
      EXPECT_EQ(readBytes(folder.file("real.pat")), "old") << c.what;
    }
    for (const auto& [name, to] : c.links) {
      EXPECT_TRUE(fs::is_symlink(folder.path() / name)) << c.what << ": " << name << " stays a link";
      EXPECT_EQ(fs::read_symlink(folder.path() / name), to) << c.what;
    }
    std::size_t entries = 0;
    for (const auto& e : fs::recursive_directory_iterator(folder.path())) {
      ++entries;
      EXPECT_NE(e.path().filename().string().front(), '.') << c.what << ": left " << e.path();
    }
    // real.pat, sub, the links, and the file a link to nothing made.
    const bool made = c.written && std::string(c.written) == "made.pat";
    EXPECT_EQ(entries, 2 + c.links.size() + (made ? 1 : 0)) << c.what;
  }
}

}  // namespace
}  // namespace velorix::testing
