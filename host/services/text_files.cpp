#include "services/text_files.hpp"

#include <fcntl.h>

#include "platform/file_descriptor.hpp"

namespace snl::services {

std::string read_whole_file(const std::filesystem::path& location) {
  return platform::open_file(location, O_RDONLY, /*no_links=*/true).read_all();
}

void write_whole_text_file(const std::filesystem::path& location, std::string_view text) {
  platform::ReplaceOptions options;
  options.no_links = true;
  platform::replace_file(location, text, options);
}

}  // namespace snl::services
