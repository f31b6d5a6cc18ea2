#include "platform/file_descriptor.hpp"

#include <fcntl.h>
#include <linux/openat2.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <random>
#include <system_error>
#include <utility>

namespace snl::platform {
namespace {

[[noreturn]] void fail(const std::string& what) {
  throw std::system_error(errno, std::generic_category(), what);
}

// The temporary file, removed again unless it was renamed into place.
class Temporary {
 public:
  Temporary(const FileDescriptor& folder, const std::filesystem::path& target, const ReplaceOptions& options)
      : folder_(folder), file_(-1) {
    const auto flags = O_WRONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW;
    if (!options.temporary_name.empty()) {
      name_ = options.temporary_name;
      file_ = open_file(name_, flags | O_TRUNC, false, 0666, &folder_);
      return;
    }
    std::random_device entropy;
    for (int attempt = 0;; ++attempt) {
      name_ = "." + target.filename().string() + "-" + std::to_string(entropy()) + ".tmp";
      const int fd = ::openat(folder_.get(), name_.c_str(), flags | O_EXCL, 0666);
      if (fd >= 0) {
        file_ = FileDescriptor(fd);
        return;
      }
      if (errno != EEXIST || attempt == 100) fail((target.parent_path() / name_).string());
    }
  }
  Temporary(const Temporary&) = delete;
  Temporary& operator=(const Temporary&) = delete;
  ~Temporary() {
    if (!renamed_) ::unlinkat(folder_.get(), name_.c_str(), 0);
  }

  FileDescriptor& file() { return file_; }
  void rename_to(const std::string& name, const std::filesystem::path& target) {
    if (::renameat(folder_.get(), name_.c_str(), folder_.get(), name.c_str()) != 0) fail(target.string());
    renamed_ = true;
  }

 private:
  const FileDescriptor& folder_;
  FileDescriptor file_;
  std::string name_;
  bool renamed_ = false;
};

}  // namespace

FileDescriptor::FileDescriptor(FileDescriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

FileDescriptor& FileDescriptor::operator=(FileDescriptor&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = std::exchange(other.fd_, -1);
  }
  return *this;
}

FileDescriptor::~FileDescriptor() {
  if (fd_ >= 0) ::close(fd_);
}

void FileDescriptor::write_all(std::string_view bytes) const {
  for (std::size_t written = 0; written < bytes.size();) {
    const auto count = ::write(fd_, bytes.data() + written, bytes.size() - written);
    if (count < 0) {
      if (errno == EINTR) continue;
      fail("write");
    }
    written += static_cast<std::size_t>(count);
  }
}

std::string FileDescriptor::read_all(std::size_t at_most) const {
  std::string content;
  char block[65536];
  while (content.size() < at_most) {
    const auto count = ::read(fd_, block, std::min(sizeof block, at_most - content.size()));
    if (count == 0) return content;
    if (count < 0) {
      if (errno == EINTR) continue;
      fail("read");
    }
    content.append(block, static_cast<std::size_t>(count));
  }
  return content;
}

void FileDescriptor::sync() const {
  if (::fsync(fd_) != 0) fail("fsync");
}

void FileDescriptor::close() {
  const int fd = std::exchange(fd_, -1);
  if (fd >= 0 && ::close(fd) != 0) fail("close");
}

FileDescriptor open_file(const std::filesystem::path& path, int flags, bool no_links, mode_t mode,
                         const FileDescriptor* folder) {
  const int base = folder != nullptr ? folder->get() : AT_FDCWD;
  int fd = -1;
  if (no_links) {
    open_how how{};
    how.flags = static_cast<std::uint64_t>(flags | O_CLOEXEC | O_NOFOLLOW);
    how.mode = (flags & O_CREAT) != 0 ? mode : 0;
    how.resolve = RESOLVE_NO_SYMLINKS | RESOLVE_NO_MAGICLINKS;
    fd = static_cast<int>(::syscall(SYS_openat2, base, path.c_str(), &how, sizeof how));
  } else {
    fd = ::openat(base, path.c_str(), flags | O_CLOEXEC, mode);
  }
  if (fd < 0) fail(path.string());
  return FileDescriptor(fd);
}

void replace_file(const std::filesystem::path& target, std::string_view bytes,
                  const ReplaceOptions& options) {
  const auto parent = target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
  const auto folder = open_file(parent, O_RDONLY | O_DIRECTORY, options.no_links);
  const auto name = target.filename().string();
  auto mode = options.mode;
  struct stat existing {};
  if (::fstatat(folder.get(), name.c_str(), &existing, AT_SYMLINK_NOFOLLOW) == 0) {
    if (options.no_links && S_ISLNK(existing.st_mode)) {
      errno = ELOOP;
      fail(target.string());
    }
    // A FIFO or device in its place is not ours to replace.
    if (!S_ISLNK(existing.st_mode) && !S_ISREG(existing.st_mode)) {
      errno = EINVAL;
      fail(target.string() + ": not a regular file");
    }
    if (!mode) mode = existing.st_mode & 07777;
  }
  Temporary temporary(folder, target, options);
  try {
    temporary.file().write_all(bytes);
    if (mode && ::fchmod(temporary.file().get(), *mode) != 0) fail("fchmod");
    temporary.file().sync();
    temporary.file().close();
  } catch (const std::system_error& error) {
    throw std::system_error(error.code(), target.string());
  }
  temporary.rename_to(name, target);
}

}  // namespace snl::platform
