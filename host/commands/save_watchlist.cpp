#include "commands/save_watchlist.hpp"

#include <glib.h>

#include <cerrno>
#include <system_error>

#include "platform/file_descriptor.hpp"

namespace snl::commands {

std::optional<std::string> save_watchlist(const std::filesystem::path& folder, std::string_view text) {
  if (g_mkdir_with_parents(folder.c_str(), 0777) != 0) return g_strerror(errno);
  try {
    // A watcher outside the app may look for this temporary name while the file is replaced.
    platform::ReplaceOptions options;
    options.temporary_name = "watchlist.json.tmp";
    platform::replace_file(folder / "watchlist.json", text, options);
  } catch (const std::system_error& error) {
    return error.code().message();
  }
  return std::nullopt;
}

}  // namespace snl::commands
