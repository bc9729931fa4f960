#include "files/file_system.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace velorix::files {
namespace {

std::string errnoText(int e) { return std::strerror(e); }

// Closes a descriptor when it goes out of scope.
struct Fd {
  int fd = -1;
  ~Fd() {
    if (fd >= 0) ::close(fd);
  }
  int release() {
    const int f = fd;
    fd = -1;
    return f;
  }
};

// The file a save replaces: a symbolic link is followed, so the link stays
// and the file it names gets the new bytes.
std::string replacedFile(const std::string& path) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
  char resolved[PATH_MAX];
  if (::realpath(path.c_str(), resolved) == nullptr) return path;
  return resolved;
}

std::string folderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

std::string baseOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

std::optional<std::string> FileSystem::readAll(const std::string& path, std::string& error) {
  if (onOpen) onOpen(FileAccess::Read, path);
  return doRead(path, error);
}

bool FileSystem::writeAll(const std::string& path, std::string_view bytes, std::string& error) {
  if (onOpen) onOpen(FileAccess::Write, path);
  return doWrite(path, bytes, error);
}

std::optional<std::string> DiskFileSystem::doRead(const std::string& path, std::string& error) {
  Fd f{::open(path.c_str(), O_RDONLY | O_CLOEXEC)};
  if (f.fd < 0) {
    error = errnoText(errno);
    return std::nullopt;
  }
  struct stat st {};
  if (::fstat(f.fd, &st) != 0) {
    error = errnoText(errno);
    return std::nullopt;
  }
  if (S_ISDIR(st.st_mode)) {
    error = errnoText(EISDIR);
    return std::nullopt;
  }
  std::string bytes;
  char buf[65536];
  for (;;) {
    const ssize_t n = ::read(f.fd, buf, sizeof buf);
    if (n < 0) {
      if (errno == EINTR) continue;
      error = errnoText(errno);
      return std::nullopt;
    }
    if (n == 0) break;
    if (bytes.size() + static_cast<std::size_t>(n) > kMaxFileBytes) {
      error = "the file is too large to be a desk file";
      return std::nullopt;
    }
    bytes.append(buf, static_cast<std::size_t>(n));
  }
  return bytes;
}

long DiskFileSystem::writeSome(int fd, const char* data, std::size_t size) {
  return static_cast<long>(::write(fd, data, size));
}

int DiskFileSystem::createTemporary(std::string& templ) { return ::mkostemp(templ.data(), O_CLOEXEC); }

bool DiskFileSystem::doWrite(const std::string& path, std::string_view bytes, std::string& error) {
  if (path.empty() || path.back() == '/') {
    error = errnoText(path.empty() ? ENOENT : EISDIR);
    return false;
  }
  const std::string target = replacedFile(path);
  struct stat old {};
  const bool exists = ::stat(target.c_str(), &old) == 0;
  if (exists && S_ISDIR(old.st_mode)) {
    error = errnoText(EISDIR);
    return false;
  }
  // The new file takes the old one's place through the folder; a file its
  // owner made read-only is refused, as opening it for writing would be.
  if (exists && ::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) {
    error = errnoText(errno);
    return false;
  }
  std::string temp = folderOf(target) + "/." + baseOf(target) + ".XXXXXX";
  Fd f{createTemporary(temp)};
  if (f.fd < 0) {
    error = errnoText(errno);
    return false;
  }
  const auto fail = [&](int e) {
    error = errnoText(e);
    ::close(f.release());
    ::unlink(temp.c_str());
    return false;
  };
  // The new file gets the old one's permissions, or those a new file gets.
  mode_t mode = 0;
  if (exists) {
    mode = old.st_mode & 07777;
  } else {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    mode = 0666 & ~mask;
  }
  if (::fchmod(f.fd, mode) != 0) return fail(errno);
  std::size_t done = 0;
  while (done < bytes.size()) {
    const long n = writeSome(f.fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return fail(errno);
    }
    if (n == 0) return fail(ENOSPC);
    done += static_cast<std::size_t>(n);
  }
  if (::fsync(f.fd) != 0) return fail(errno);
  if (::close(f.release()) != 0) {
    error = errnoText(errno);
    ::unlink(temp.c_str());
    return false;
  }
  if (::rename(temp.c_str(), target.c_str()) != 0) {
    error = errnoText(errno);
    ::unlink(temp.c_str());
    return false;
  }
  return true;
}

long FaultyFileSystem::writeSome(int fd, const char* data, std::size_t size) {
  if (failAfterBytes) {
    if (written_ >= *failAfterBytes) {
      errno = ENOSPC;
      return -1;
    }
    size = std::min(size, *failAfterBytes - written_);
  }
  const long n = DiskFileSystem::writeSome(fd, data, size);
  if (n > 0) written_ += static_cast<std::size_t>(n);
  return n;
}

int FaultyFileSystem::createTemporary(std::string& templ) {
  written_ = 0;
  if (refuseCreate != 0) {
    errno = refuseCreate;
    return -1;
  }
  return DiskFileSystem::createTemporary(templ);
}

}  // namespace velorix::files
