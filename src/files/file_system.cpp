#include "files/file_system.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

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

// Why a name that is no regular file is refused.
std::string notRegular(mode_t mode) {
  if (S_ISDIR(mode)) return errnoText(EISDIR);
  const char* what = S_ISFIFO(mode)                    ? "a named pipe"
                     : S_ISCHR(mode) || S_ISBLK(mode) ? "a device"
                     : S_ISSOCK(mode)                 ? "a socket"
                     : S_ISLNK(mode)                  ? "a symbolic link"
                                                      : "not a file";
  return std::string("Not a regular file: ") + what;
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

constexpr const char* kTaken = "another file took its name during the save";

// The system gives up after 40 links in a row; so does a save.
constexpr int kMaxLinks = 40;

// The name a save writes to: `path` with the symbolic links at its end
// followed as opening it for writing follows them, so a link to nothing
// leads to the name to create. 0, or the errno that stops it (ELOOP for
// links that lead on for ever).
int followLinks(std::string& path) {
  for (int hops = 0;; ++hops) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) return errno == ENOENT ? 0 : errno;
    if (!S_ISLNK(st.st_mode)) return 0;
    if (hops == kMaxLinks) return ELOOP;
    char to[PATH_MAX];
    const ssize_t n = ::readlink(path.c_str(), to, sizeof to);
    if (n < 0) return errno;
    if (n == 0) return ENOENT;
    if (static_cast<std::size_t>(n) >= sizeof to) return ENAMETOOLONG;
    const std::string next(to, static_cast<std::size_t>(n));
    // A relative link counts from the folder that holds it.
    if (next.front() == '/') path = next;
    else if (const std::string folder = folderOf(path); folder == "/") path = "/" + next;
    else path = folder + "/" + next;
  }
}

// The folder's entries reach the disk too, so a renamed file stays renamed
// after a power cut. Some file systems cannot: nothing is lost then.
void syncFolder(const std::string& folder) {
  Fd d{::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
  if (d.fd >= 0) ::fsync(d.fd);
}

// Gives the temporary copy the owner and group of the file it replaces;
// false when the system does not allow it (only root may give a file away).
bool carryOwner(int fd, const struct stat& old) {
  struct stat now {};
  if (::fstat(fd, &now) != 0) return false;
  if (now.st_uid == old.st_uid && now.st_gid == old.st_gid) return true;
  return ::fchown(fd, old.st_uid, old.st_gid) == 0;
}

}  // namespace

std::optional<std::string> FileSystem::readAll(const std::string& path, std::string& error) {
  announce(FileAccess::Read, path);
  return doRead(path, error);
}

bool FileSystem::writeAll(const std::string& path, std::string_view bytes, SaveFailure& failure) {
  announce(FileAccess::Write, path);
  failure = SaveFailure{};
  return doWrite(path, bytes, failure);
}

bool FileSystem::writeSet(std::span<const FileToSave> files, SetSaveFailure& failure) {
  failure = SetSaveFailure{};
  return doWriteSet(files, failure);
}

bool FileSystem::doWriteSet(std::span<const FileToSave> files, SetSaveFailure& failure) {
  for (std::size_t i = 0; i < files.size(); ++i) {
    announce(FileAccess::Write, files[i].path);
    if (!doWrite(files[i].path, files[i].bytes, failure.failure)) {
      failure.file = i;
      failure.replaced = i;
      return false;
    }
  }
  return true;
}

bool FileSystem::writeAll(const std::string& path, std::string_view bytes, std::string& error) {
  SaveFailure failure;
  if (writeAll(path, bytes, failure)) return true;
  error = failure.error;
  return false;
}

std::optional<std::string> DiskFileSystem::doRead(const std::string& path, std::string& error) {
  const auto fail = [&](std::string why) -> std::optional<std::string> {
    error = std::move(why);
    return std::nullopt;
  };
  // Only a regular file is opened: a named pipe or a device could hold the
  // open or a read for good, and opening some devices does something.
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return fail(errnoText(errno));
  if (!S_ISREG(st.st_mode)) return fail(notRegular(st.st_mode));
  // Opened without waiting and looked at again: what is read is a regular
  // file even if the name was changed in between.
  Fd f{::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY)};
  if (f.fd < 0) return fail(errnoText(errno));
  if (::fstat(f.fd, &st) != 0) return fail(errnoText(errno));
  if (!S_ISREG(st.st_mode)) return fail(notRegular(st.st_mode));
  constexpr const char* kTooLarge = "the file is too large to be a desk file";
  if (st.st_size > static_cast<off_t>(kMaxFileBytes)) return fail(kTooLarge);
  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(st.st_size));
  char buf[65536];
  for (;;) {
    const ssize_t n = ::read(f.fd, buf, sizeof buf);
    if (n < 0) {
      if (errno == EINTR) continue;
      return fail(errnoText(errno));
    }
    if (n == 0) break;
    // A file can grow while it is read (or tell no size, as /proc does).
    if (bytes.size() + static_cast<std::size_t>(n) > kMaxFileBytes) return fail(kTooLarge);
    bytes.append(buf, static_cast<std::size_t>(n));
  }
  return bytes;
}

long DiskFileSystem::writeSome(int fd, const char* data, std::size_t size) {
  return static_cast<long>(::write(fd, data, size));
}

int DiskFileSystem::createTemporary(std::string& templ, mode_t mode) {
  // A fresh name as mkstemp(3) makes one, but with the mode asked for: a
  // new file gets what the umask (or the folder's default ACL) gives it.
  static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  const std::size_t at = templ.size() - 6;
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::uint64_t r = 0;
    if (::getrandom(&r, sizeof r, GRND_NONBLOCK) != static_cast<ssize_t>(sizeof r))
      r = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
          (static_cast<std::uint64_t>(::getpid()) << 32) ^ static_cast<std::uint64_t>(attempt);
    for (std::size_t i = 0; i < 6; ++i, r /= 62) templ[at + i] = kLetters[r % 62];
    const int fd = ::open(templ.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  errno = EEXIST;
  return -1;
}

int DiskFileSystem::openForRewrite(const std::string& path) {
  return ::open(path.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
}

int DiskFileSystem::writeWhole(int fd, std::string_view bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const long n = writeSome(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    if (n == 0) return ENOSPC;
    done += static_cast<std::size_t>(n);
  }
  return 0;
}

struct DiskFileSystem::Staged {
  std::string target;  // the file itself, the links to it followed
  std::string copy;    // the complete new bytes, beside it
  std::string made;    // the file a link to nothing led to, made empty for the save
  struct stat old {};
  bool exists = false;
  // The file is rewritten in place from the copy: it has other names, or
  // the copy cannot carry its owner.
  bool inPlace = false;
};

void DiskFileSystem::abandon(Staged& st) {
  if (!st.copy.empty()) ::unlink(st.copy.c_str());
  if (!st.made.empty()) ::unlink(st.made.c_str());
  st.copy.clear();
  st.made.clear();
}

bool DiskFileSystem::doWrite(const std::string& path, std::string_view bytes, SaveFailure& out) {
  Staged staged;
  return stage(path, bytes, staged, out) && commit(staged, bytes, out);
}

bool DiskFileSystem::doWriteSet(std::span<const FileToSave> files, SetSaveFailure& failure) {
  std::vector<Staged> staged(files.size());
  const auto abandonFrom = [&](std::size_t first) {
    for (std::size_t i = first; i < staged.size(); ++i) abandon(staged[i]);
  };
  for (std::size_t i = 0; i < files.size(); ++i) {
    announce(FileAccess::Write, files[i].path);
    if (!stage(files[i].path, files[i].bytes, staged[i], failure.failure)) {
      failure.file = i;
      failure.replaced = 0;
      abandonFrom(0);
      return false;
    }
  }
  for (std::size_t i = 0; i < files.size(); ++i) {
    if (!commit(staged[i], files[i].bytes, failure.failure)) {
      failure.file = i;
      failure.replaced = i;
      abandonFrom(i + 1);
      return false;
    }
  }
  return true;
}

bool DiskFileSystem::stage(const std::string& path, std::string_view bytes, Staged& st, SaveFailure& out) {
  const auto fail = [&](int e) {
    out.error = errnoText(e);
    return false;
  };
  out.left = SaveLeft::NoFile;
  if (path.empty()) return fail(ENOENT);
  // The system follows the links, with its own guards (a loop, a link it
  // will not follow in a shared folder): what it refuses, a save refuses.
  struct stat& old = st.old;
  const bool exists = ::stat(path.c_str(), &old) == 0;
  st.exists = exists;
  bool dangling = false;
  if (!exists) {
    const int e = errno;
    struct stat name {};
    const bool named = ::lstat(path.c_str(), &name) == 0;
    if (e != ENOENT || (named && !S_ISLNK(name.st_mode))) {
      if (named) out.left = SaveLeft::OtherThing;
      return fail(e);
    }
    dangling = named;
  }
  if (exists && !S_ISREG(old.st_mode)) {
    out.left = SaveLeft::OtherThing;
    out.error = notRegular(old.st_mode);
    return false;
  }
  // The name of the file itself, where its copy is made and renamed to.
  std::string& target = st.target;
  target = path;
  if (const int e = followLinks(target); e != 0) return fail(e);
  const auto sameFile = [&](const struct stat& a) {
    struct stat there {};
    return ::lstat(target.c_str(), &there) == 0 && there.st_dev == a.st_dev && there.st_ino == a.st_ino;
  };
  // A link to nothing: opening it for writing makes the file it names, so
  // the save makes it, empty until the new bytes take its place. Whatever
  // fails before the copy is whole removes it again.
  struct Unmake {
    std::string& path;
    bool keep = false;
    ~Unmake() {
      if (keep || path.empty()) return;
      ::unlink(path.c_str());
      path.clear();
    }
  } unmake{st.made};
  if (dangling) {
    struct stat fresh {};
    Fd m{::open(path.c_str(), O_WRONLY | O_CREAT | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0666)};
    if (m.fd < 0 || ::fstat(m.fd, &fresh) != 0) return fail(errno);
    if (!sameFile(fresh)) {
      out.error = kTaken;
      return false;
    }
    st.made = target;
  } else if (!exists && target.back() == '/') {
    return fail(EISDIR);
  }
  if (exists) {
    out.left = SaveLeft::OldFile;
    if (!sameFile(old)) {
      out.error = kTaken;
      return false;
    }
    // A file its owner made read-only is refused, as opening it for
    // writing would be, though its folder would let a copy replace it.
    if (::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) return fail(errno);
  }

  // The complete new bytes, on disk beside the target, before anything of
  // the old file is touched.
  // (Its name stays within the system's 255 bytes however long the file's is.)
  std::string copy = folderOf(target) + "/." + baseOf(target).substr(0, 200) + ".XXXXXX";
  Fd f{createTemporary(copy, exists ? 0600 : 0666)};
  if (f.fd < 0) return fail(errno);
  const auto dropCopy = [&](int e) {
    ::close(f.release());
    ::unlink(copy.c_str());
    return fail(e);
  };
  if (const int e = writeWhole(f.fd, bytes); e != 0) return dropCopy(e);
  if (::fsync(f.fd) != 0) return dropCopy(errno);

  // Other names of the file must see the new bytes, and a file that stays
  // another's must keep its owner: those are rewritten in place.
  if (exists && (old.st_nlink > 1 || !carryOwner(f.fd, old))) {
    ::close(f.release());
    st.copy = copy;
    st.inPlace = true;
    unmake.keep = true;
    return true;
  }
  // After the owner: a change of owner clears the set-user and set-group bits.
  if (exists && ::fchmod(f.fd, old.st_mode & 07777) != 0) return dropCopy(errno);
  if (::close(f.release()) != 0) {
    const int e = errno;
    ::unlink(copy.c_str());
    return fail(e);
  }
  st.copy = copy;
  unmake.keep = true;
  return true;
}

bool DiskFileSystem::commit(Staged& st, std::string_view bytes, SaveFailure& out) {
  out.left = st.exists ? SaveLeft::OldFile : SaveLeft::NoFile;
  if (st.inPlace) {
    const std::string copy = std::exchange(st.copy, std::string());
    return rewriteInPlace(st.target, st.old, bytes, copy, out);
  }
  if (::rename(st.copy.c_str(), st.target.c_str()) != 0) {
    const int e = errno;
    abandon(st);
    out.error = errnoText(e);
    return false;
  }
  st.copy.clear();
  st.made.clear();
  syncFolder(folderOf(st.target));
  return true;
}

bool DiskFileSystem::rewriteInPlace(const std::string& target, const struct stat& old, std::string_view bytes,
                                    const std::string& copy, SaveFailure& out) {
  const auto dropCopy = [&](std::string why) {
    ::unlink(copy.c_str());
    out.error = std::move(why);
    return false;
  };
  Fd f{openForRewrite(target)};
  if (f.fd < 0) return dropCopy(errnoText(errno));
  struct stat now {};
  if (::fstat(f.fd, &now) != 0) return dropCopy(errnoText(errno));
  if (now.st_dev != old.st_dev || now.st_ino != old.st_ino || !S_ISREG(now.st_mode))
    return dropCopy(kTaken);
#ifdef FALLOC_FL_KEEP_SIZE
  // Room for the new bytes first, where the file system can set it aside: a
  // full disk then fails here, before a byte of the old file is touched.
  if (static_cast<off_t>(bytes.size()) > now.st_size &&
      ::fallocate(f.fd, FALLOC_FL_KEEP_SIZE, 0, static_cast<off_t>(bytes.size())) != 0 &&
      (errno == ENOSPC || errno == EDQUOT || errno == EFBIG))
    return dropCopy(errnoText(errno));
#endif
  // From the first byte written the old contents are going: the copy keeps
  // the complete new bytes until the file holds them all.
  const auto keepCopy = [&](int e) {
    out.left = SaveLeft::PartialFile;
    out.copy = copy;
    out.error = errnoText(e);
    return false;
  };
  if (const int e = writeWhole(f.fd, bytes); e != 0) return keepCopy(e);
  if (::ftruncate(f.fd, static_cast<off_t>(bytes.size())) != 0) return keepCopy(errno);
  if (::fsync(f.fd) != 0) return keepCopy(errno);
  if (::close(f.release()) != 0) return keepCopy(errno);
  ::unlink(copy.c_str());
  return true;
}

long FaultyFileSystem::writeSome(int fd, const char* data, std::size_t size) {
  std::optional<std::size_t> limit = failAfterBytes;
  int fault = ENOSPC;
  if (rewriting_ && failRewriteAfterBytes && (!limit || *failRewriteAfterBytes < *limit)) {
    limit = failRewriteAfterBytes;
    fault = EIO;
  }
  if (limit) {
    if (written_ >= *limit) {
      errno = fault;
      return -1;
    }
    size = std::min(size, *limit - written_);
  }
  const long n = DiskFileSystem::writeSome(fd, data, size);
  if (n > 0) written_ += static_cast<std::size_t>(n);
  return n;
}

int FaultyFileSystem::createTemporary(std::string& templ, mode_t mode) {
  written_ = 0;
  rewriting_ = false;
  if (refuseCreate != 0) {
    errno = refuseCreate;
    return -1;
  }
  return DiskFileSystem::createTemporary(templ, mode);
}

int FaultyFileSystem::openForRewrite(const std::string& path) {
  written_ = 0;
  rewriting_ = true;
  return DiskFileSystem::openForRewrite(path);
}

}  // namespace velorix::files
