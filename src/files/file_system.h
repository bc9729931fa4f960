#pragma once
// The files the desk reads and writes go through this small interface on
// the Platform. A read takes the whole file at once; a write is atomic: the
// bytes go to a temporary file beside the target, which replaces the target
// only once every byte is written, so a failed save leaves the old file as
// it was. Each file is announced as it is opened (the scenario runner prints
// the order of reads and writes from this).
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace velorix::files {

enum class FileAccess { Read, Write };

class FileSystem {
 public:
  virtual ~FileSystem() = default;

  // The whole file, or nothing with `error` saying why ("No such file or
  // directory").
  std::optional<std::string> readAll(const std::string& path, std::string& error);
  // Writes the file whole; false with `error` when the old file (if any) was
  // kept because the new one could not be written.
  bool writeAll(const std::string& path, std::string_view bytes, std::string& error);

  // Told of each file as it is opened.
  std::function<void(FileAccess, const std::string& path)> onOpen;

  // No desk file comes near this; a larger one is refused before it fills memory.
  static constexpr std::size_t kMaxFileBytes = 64u << 20;

 protected:
  virtual std::optional<std::string> doRead(const std::string& path, std::string& error) = 0;
  virtual bool doWrite(const std::string& path, std::string_view bytes, std::string& error) = 0;
};

// The machine's own file system (POSIX).
class DiskFileSystem : public FileSystem {
 protected:
  std::optional<std::string> doRead(const std::string& path, std::string& error) override;
  bool doWrite(const std::string& path, std::string_view bytes, std::string& error) override;
  // One write(2) of the temporary file: the bytes written, or -1 with errno.
  virtual long writeSome(int fd, const char* data, std::size_t size);
  // Creates the temporary file from a mkstemp(3) template: fd or -1 with errno.
  virtual int createTemporary(std::string& templ);
};

// The disk, with faults to order: creating files refused (a folder that is
// not writable), or every write failing once a file has N bytes (a full
// disk). Tests and the scenario runner use it.
class FaultyFileSystem : public DiskFileSystem {
 public:
  // Creating a file fails with this errno (EACCES, EROFS); 0 lets it be.
  int refuseCreate = 0;
  // Each file takes this many bytes, then writing fails with ENOSPC.
  std::optional<std::size_t> failAfterBytes;

  void heal() {
    refuseCreate = 0;
    failAfterBytes.reset();
  }

 protected:
  long writeSome(int fd, const char* data, std::size_t size) override;
  int createTemporary(std::string& templ) override;

 private:
  std::size_t written_ = 0;
};

}  // namespace velorix::files
