#pragma once

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace snl::platform {

// An open file descriptor, closed when it goes. Failures throw std::system_error with the
// operating system's text.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  FileDescriptor(FileDescriptor&& other) noexcept;
  FileDescriptor& operator=(FileDescriptor&& other) noexcept;
  ~FileDescriptor();

  int get() const { return fd_; }

  // Writes every byte, however many calls that takes.
  void write_all(std::string_view bytes) const;
  // Reads until the end of the file, or until `at_most` bytes are in.
  std::string read_all(std::size_t at_most = std::string::npos) const;
  // Flushes the file to the disk.
  void sync() const;
  // Closes now, so a failure to close is heard.
  void close();

 private:
  int fd_;
};

// Opens `path` (relative ones against `folder`, when given). With `no_links` any symbolic link on the
// way, the last component included, fails the call with ELOOP.
FileDescriptor open_file(const std::filesystem::path& path, int flags, bool no_links, mode_t mode = 0666,
                         const FileDescriptor* folder = nullptr);

struct ReplaceOptions {
  // The temporary file's name beside the target; a fresh, unique one when empty.
  std::string temporary_name;
  // The new file's permissions; when unset, those of the file it replaces (0666 less the umask for a
  // new one).
  std::optional<mode_t> mode;
  // Refuse any symbolic link on the way, and a target that is one. (A target that is there must be a
  // regular file in any case.)
  bool no_links = false;
};

// Puts `bytes` at `target` in one step: written to a temporary file in the same folder, flushed
// to the disk and renamed over the target, so a reader or a crash sees the old file or the new one,
// never a part. On failure the target is unchanged and the temporary file is gone.
void replace_file(const std::filesystem::path& target, std::string_view bytes,
                  const ReplaceOptions& options = {});

}  // namespace snl::platform
