#pragma once
// The files the desk reads and writes go through this small interface on
// the Platform. Each file is announced as it is opened (the scenario runner
// prints the order of reads and writes from this).
//
// A read takes the whole of a regular file at once. Anything else at the
// name (a named pipe, a device, a socket) is refused before a byte is read,
// so a load never waits on it.
//
// A save never loses what it replaces. Symbolic links are followed as an
// ordinary open for writing follows them (a link to nothing leads to the
// file to create), and a name that is no regular file is refused and left
// alone. The new bytes go whole to a temporary file beside the target
// first. That copy then takes the target's place with the target's owner,
// group and mode, in one step, so the old file stays whole until the new
// one is. Where the copy cannot carry the owner and group, or the target
// has other names (hard links) that must see the new bytes too, the target
// is rewritten in place instead; if that stops part way, the copy is kept
// and named, so the complete new bytes are still on disk.
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>

struct stat;

namespace velorix::files {

enum class FileAccess { Read, Write };

// What a failed save left at the name, for the message to the operator.
enum class SaveLeft {
  OldFile,      // the file, as it was
  NoFile,       // nothing: there was no file and none was made
  OtherThing,   // something that is no regular file (a device, a link loop), untouched
  PartialFile,  // the file, rewritten only in part; the complete new bytes are in `copy`
};

struct SaveFailure {
  std::string error;  // why, in the system's words ("No space left on device")
  SaveLeft left = SaveLeft::OldFile;
  std::string copy;  // PartialFile: the file that holds the complete new bytes
};

class FileSystem {
 public:
  virtual ~FileSystem() = default;

  // The whole file, or nothing with `error` saying why ("No such file or
  // directory", "Not a regular file: a named pipe").
  std::optional<std::string> readAll(const std::string& path, std::string& error);
  // Writes the file whole; false with `failure` saying why and what is left.
  bool writeAll(const std::string& path, std::string_view bytes, SaveFailure& failure);
  // The same, when only the reason matters.
  bool writeAll(const std::string& path, std::string_view bytes, std::string& error);

  // Told of each file as it is opened.
  std::function<void(FileAccess, const std::string& path)> onOpen;

  // No desk file comes near this; a larger one is refused before it fills memory.
  static constexpr std::size_t kMaxFileBytes = 64u << 20;

 protected:
  virtual std::optional<std::string> doRead(const std::string& path, std::string& error) = 0;
  virtual bool doWrite(const std::string& path, std::string_view bytes, SaveFailure& failure) = 0;
};

// The machine's own file system (POSIX, Linux).
class DiskFileSystem : public FileSystem {
 protected:
  std::optional<std::string> doRead(const std::string& path, std::string& error) override;
  bool doWrite(const std::string& path, std::string_view bytes, SaveFailure& failure) override;
  // One write(2): the bytes written, or -1 with errno.
  virtual long writeSome(int fd, const char* data, std::size_t size);
  // Creates a file of a fresh name made from `templ` (its last six
  // characters are replaced), with `mode` less the umask: fd, or -1 with errno.
  virtual int createTemporary(std::string& templ, mode_t mode);
  // Opens an existing regular file to rewrite it in place: fd, or -1 with errno.
  virtual int openForRewrite(const std::string& path);

 private:
  bool rewriteInPlace(const std::string& target, const struct stat& old, std::string_view bytes,
                      const std::string& copy, SaveFailure& failure);
  int writeWhole(int fd, std::string_view bytes);
};

// The disk, with faults to order: creating files refused (a folder that is
// not writable), every write failing once a file has N bytes (a full disk),
// or the rewrite of a file in place failing part way (a failing disk). Tests
// and the scenario runner use it.
class FaultyFileSystem : public DiskFileSystem {
 public:
  // Creating a file fails with this errno (EACCES, EROFS); 0 lets it be.
  int refuseCreate = 0;
  // Each file written (a temporary copy, a file rewritten in place) takes
  // this many bytes, then writing fails with ENOSPC.
  std::optional<std::size_t> failAfterBytes;
  // A file rewritten in place takes this many bytes, then writing fails with EIO.
  std::optional<std::size_t> failRewriteAfterBytes;

  void heal() {
    refuseCreate = 0;
    failAfterBytes.reset();
    failRewriteAfterBytes.reset();
  }

 protected:
  long writeSome(int fd, const char* data, std::size_t size) override;
  int createTemporary(std::string& templ, mode_t mode) override;
  int openForRewrite(const std::string& path) override;

 private:
  std::size_t written_ = 0;
  bool rewriting_ = false;
};

}  // namespace velorix::files
