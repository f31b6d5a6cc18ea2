#include "services/text_files.hpp"

#include <fcntl.h>
#include <linux/openat2.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace snl::services {
namespace {

[[noreturn]] void fail_with_os_error(const std::filesystem::path& location) {
  throw std::runtime_error(location.string() + ": " + std::strerror(errno));
}

class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }

 private:
  int fd_;
};

FileDescriptor open_without_links(const std::filesystem::path& location, int flags) {
  open_how how{};
  how.flags = static_cast<std::uint64_t>(flags | O_CLOEXEC | O_NOFOLLOW);
  how.mode = (flags & O_CREAT) != 0 ? 0666 : 0;
  how.resolve = RESOLVE_NO_SYMLINKS | RESOLVE_NO_MAGICLINKS;
  auto fd = static_cast<int>(::syscall(SYS_openat2, AT_FDCWD, location.c_str(), &how, sizeof how));
  if (fd < 0) fail_with_os_error(location);
  return FileDescriptor(fd);
}

}  // namespace

std::string read_whole_file(const std::filesystem::path& location) {
  const auto file = open_without_links(location, O_RDONLY);
  std::string content;
  char block[65536];
  for (;;) {
    const auto count = ::read(file.get(), block, sizeof block);
    if (count == 0) return content;
    if (count < 0) {
      if (errno == EINTR) continue;
      fail_with_os_error(location);
    }
    content.append(block, static_cast<std::size_t>(count));
  }
}

void write_whole_text_file(const std::filesystem::path& location, std::string_view text) {
  const auto file = open_without_links(location, O_WRONLY | O_CREAT | O_TRUNC);
  for (std::size_t written = 0; written < text.size();) {
    const auto count = ::write(file.get(), text.data() + written, text.size() - written);
    if (count < 0) {
      if (errno == EINTR) continue;
      fail_with_os_error(location);
    }
    written += static_cast<std::size_t>(count);
  }
}

}  // namespace snl::services
