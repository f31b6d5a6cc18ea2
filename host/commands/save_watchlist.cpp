#include "commands/save_watchlist.hpp"

#include <fcntl.h>
#include <glib.h>
#include <glib/gstdio.h>
#include <unistd.h>

#include <cerrno>

namespace snl::commands {
namespace {

std::string os_error() { return g_strerror(errno); }

// Creates or truncates the file and writes every byte; the file is closed on every path.
std::optional<std::string> write_whole_file(const std::filesystem::path& path, std::string_view text) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) return os_error();
  std::optional<std::string> failure;
  for (std::size_t written = 0; written < text.size() && !failure;) {
    const auto count = ::write(fd, text.data() + written, text.size() - written);
    if (count < 0 && errno != EINTR) failure = os_error();
    if (count > 0) written += static_cast<std::size_t>(count);
  }
  if (!failure && ::fsync(fd) != 0) failure = os_error();
  if (::close(fd) != 0 && !failure) failure = os_error();
  return failure;
}

}  // namespace

std::optional<std::string> save_watchlist(const std::filesystem::path& folder, std::string_view text) {
  if (g_mkdir_with_parents(folder.c_str(), 0777) != 0) return os_error();
  const auto temporary = folder / "watchlist.json.tmp";
  if (auto failure = write_whole_file(temporary, text)) return failure;
  if (::rename(temporary.c_str(), (folder / "watchlist.json").c_str()) != 0) return os_error();
  return std::nullopt;
}

}  // namespace snl::commands
