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
//
// Files that belong together (a project's six) are saved as a set: the
// complete new bytes of every one of them go to their copies first, and
// only when all the copies are whole do the files take their new bytes, one
// after the other. A full disk or a folder that takes no file therefore
// leaves every file of the set as it was.
#include <cstddef>
#include <functional>
#include <optional>
#include <span>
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

// One file of a set that is saved together.
struct FileToSave {
  std::string path;
  std::string bytes;
};

// How the save of a set failed: which file, why, and how far it got.
struct SetSaveFailure {
  std::size_t file = 0;  // the file that could not be saved, counted from 0
  SaveFailure failure;   // why, and what is left at its name
  // Files 0 .. replaced - 1 hold their new bytes; every file after the one
  // that failed holds what it held before. 0 when the failure came while
  // the copies were made, so that no file of the set changed.
  std::size_t replaced = 0;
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
  // Saves the files as a set, in their order (each announced as its new
  // bytes are written); false with `failure` saying which file failed and
  // what the set holds now.
  bool writeSet(std::span<const FileToSave> files, SetSaveFailure& failure);

  // Told of each file as it is opened.
  std::function<void(FileAccess, const std::string& path)> onOpen;

  // No desk file comes near this; a larger one is refused before it fills memory.
  static constexpr std::size_t kMaxFileBytes = 64u << 20;

 protected:
  virtual std::optional<std::string> doRead(const std::string& path, std::string& error) = 0;
  virtual bool doWrite(const std::string& path, std::string_view bytes, SaveFailure& failure) = 0;
  // Where nothing can be held back, each file is written in turn until one
  // fails.
  virtual bool doWriteSet(std::span<const FileToSave> files, SetSaveFailure& failure);
  void announce(FileAccess access, const std::string& path) {
    if (onOpen) onOpen(access, path);
  }
};

// The machine's own file system (POSIX, Linux).
class DiskFileSystem : public FileSystem {
 protected:
  std::optional<std::string> doRead(const std::string& path, std::string& error) override;
  bool doWrite(const std::string& path, std::string_view bytes, SaveFailure& failure) override;
  // Every file's copy first; then each copy takes its file's place.
  bool doWriteSet(std::span<const FileToSave> files, SetSaveFailure& failure) override;
  // One write(2): the bytes written, or -1 with errno.
  virtual long writeSome(int fd, const char* data, std::size_t size);
  // Creates a file of a fresh name made from `templ` (its last six
  // characters are replaced), with `mode` less the umask: fd, or -1 with errno.
  virtual int createTemporary(std::string& templ, mode_t mode);
  // Opens an existing regular file to rewrite it in place: fd, or -1 with errno.
  virtual int openForRewrite(const std::string& path);

 private:
  // A file's complete new bytes on disk beside it, waiting to take its place.
  struct Staged;
  // Checks the name and writes the copy; on failure nothing is left behind.
  bool stage(const std::string& path, std::string_view bytes, Staged& staged, SaveFailure& failure);
  // The copy takes the file's place (or the file is rewritten from it).
  bool commit(Staged& staged, std::string_view bytes, SaveFailure& failure);
  // Removes what stage() left for a save that will not happen.
  static void abandon(Staged& staged);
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
