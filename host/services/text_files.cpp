#include "services/text_files.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>

#include "platform/file_descriptor.hpp"

namespace snl::services {

std::string read_whole_file(const std::filesystem::path& location, std::size_t max_bytes) {
  // Only a regular file is read: a FIFO or device swapped in for the picked path would block the
  // open or the read for ever, or never end.
  const auto file = platform::open_file(location, O_RDONLY | O_NONBLOCK, /*no_links=*/true);
  struct stat status {};
  if (::fstat(file.get(), &status) != 0)
    throw std::runtime_error(location.string() + ": " + std::strerror(errno));
  if (!S_ISREG(status.st_mode)) throw std::runtime_error(location.string() + ": not a regular file");
  const auto too_large = [&] {
    return std::runtime_error(location.string() + ": larger than " + std::to_string(max_bytes) + " bytes");
  };
  if (static_cast<std::size_t>(status.st_size) > max_bytes) throw too_large();
  auto content = file.read_all(max_bytes + 1);
  // The file may grow while it is read.
  if (content.size() > max_bytes) throw too_large();
  return content;
}

void write_whole_text_file(const std::filesystem::path& location, std::string_view text) {
  platform::ReplaceOptions options;
  options.no_links = true;
  platform::replace_file(location, text, options);
}

}  // namespace snl::services
