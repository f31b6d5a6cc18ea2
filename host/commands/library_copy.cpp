#include "commands/library_copy.hpp"

#include <glib.h>

#include <cerrno>
#include <system_error>

#include "platform/file_descriptor.hpp"
#include "services/text_files.hpp"

namespace snl::commands {
namespace {

constexpr const char* kFileName = "library.json";
// Far above any real library (thousands of titles take a few hundred kilobytes).
constexpr std::size_t kCopyLimit = std::size_t{64} << 20;

}  // namespace

std::optional<std::string> keep_library_copy(const std::filesystem::path& folder, std::string_view text) {
  if (g_mkdir_with_parents(folder.c_str(), 0700) != 0) return g_strerror(errno);
  try {
    platform::ReplaceOptions options;
    options.mode = 0600;
    options.no_links = true;
    platform::replace_file(folder / kFileName, text, options);
  } catch (const std::system_error& error) {
    return error.code().message();
  }
  return std::nullopt;
}

std::optional<std::string> read_library_copy(const std::filesystem::path& folder) {
  const auto path = folder / kFileName;
  std::error_code missing;
  if (!std::filesystem::exists(std::filesystem::symlink_status(path, missing))) return std::nullopt;
  return services::read_whole_file(path, kCopyLimit);
}

}  // namespace snl::commands
