#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace snl::grant {

// Paths the user picked in an open or save dialog during this run; only these may be read or written.
class PickedPaths {
 public:
  // Records a path a dialog returned. Its folder is resolved now, so a later swap of any folder or
  // of the file itself for a symbolic link is noticed when the path is used.
  void remember(const std::filesystem::path& picked);

  // The symlink-free location to open for a path the page names, or nothing when the page may not
  // touch it. Only the exact text the dialog returned matches; `..` or `.` components never do.
  std::optional<std::filesystem::path> resolve(std::string_view requested) const;

 private:
  std::map<std::string, std::filesystem::path, std::less<>> picked_;
};

}  // namespace snl::grant
