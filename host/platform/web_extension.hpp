#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace snl::platform {

// The file name WebKit loads the extension by (it loads every library in the folder).
inline constexpr const char* kWebExtensionFile = "body-extension.so";

// Where the web-process extension the program carries inside itself is written out, so the program
// stays one file: a copy anywhere, or one that replaced itself with a newer version, loads its own
// extension and never another's. WebKit loads every library in that folder into the web process, so
// the folder is trusted only when it and each level above it (below `root`, the user's runtime
// folder) belong to this user, are no symbolic links, take no writes from group or others, and hold
// nothing but this one file with exactly these bytes. Anything else gets a fresh private folder.
class WebExtensionFolder {
 public:
  // `app_folder` is the program's own folder name inside `root`.
  WebExtensionFolder(std::string_view library, std::filesystem::path root, std::string app_folder);

  // Checks the folder again (writing the file afresh when it changed) and answers it; called before
  // every web process starts. Failures throw std::system_error.
  std::filesystem::path prepare();

 private:
  std::string_view library_;
  std::filesystem::path root_;
  std::string app_folder_;
  std::string name_;  // the folder's name, from the library's checksum
  // Below `root_`: the folder answered last, kept while it stays trustworthy.
  std::optional<std::filesystem::path> placed_;
};

}  // namespace snl::platform
