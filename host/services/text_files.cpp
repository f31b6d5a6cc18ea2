#include "services/text_files.hpp"

#include <fcntl.h>
#include <linux/openat2.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>
#include <utility>

namespace snl::services {
namespace {

[[noreturn]] void fail_with_os_error(const std::filesystem::path& location) {
  throw std::runtime_error(location.string() + ": " + std::strerror(errno));
}

class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  FileDescriptor(FileDescriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  FileDescriptor& operator=(FileDescriptor&&) = delete;
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }

 private:
  int fd_;
};

// Only a regular file is opened for good: a FIFO or device swapped in for the picked path would
// block the open or the read for ever, or never end. Answers the file's size.
std::pair<FileDescriptor, std::size_t> open_regular_file(const std::filesystem::path& location, int flags) {
  open_how how{};
  how.flags = static_cast<std::uint64_t>(flags | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
  how.mode = (flags & O_CREAT) != 0 ? 0666 : 0;
  how.resolve = RESOLVE_NO_SYMLINKS | RESOLVE_NO_MAGICLINKS;
  auto fd = static_cast<int>(::syscall(SYS_openat2, AT_FDCWD, location.c_str(), &how, sizeof how));
  if (fd < 0) fail_with_os_error(location);
  FileDescriptor file(fd);
  struct stat status {};
  if (::fstat(file.get(), &status) != 0) fail_with_os_error(location);
  if (!S_ISREG(status.st_mode)) throw std::runtime_error(location.string() + ": not a regular file");
  return {std::move(file), static_cast<std::size_t>(status.st_size)};
}

}  // namespace

std::string read_whole_file(const std::filesystem::path& location, std::size_t max_bytes) {
  const auto [file, size] = open_regular_file(location, O_RDONLY);
  const auto too_large = [&] {
    return std::runtime_error(location.string() + ": larger than " + std::to_string(max_bytes) + " bytes");
  };
  if (size > max_bytes) throw too_large();
  std::string content;
  char block[65536];
  for (;;) {
    const auto count = ::read(file.get(), block, sizeof block);
    if (count == 0) return content;
    if (count < 0) {
      if (errno == EINTR) continue;
      fail_with_os_error(location);
    }
    // The file may grow while it is read.
    if (content.size() + static_cast<std::size_t>(count) > max_bytes) throw too_large();
    content.append(block, static_cast<std::size_t>(count));
  }
}

void write_whole_text_file(const std::filesystem::path& location, std::string_view text) {
  const auto [file, size] = open_regular_file(location, O_WRONLY | O_CREAT | O_TRUNC);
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
