#include "platform/web_extension_folder.hpp"

#include "build_config.hpp"

namespace snl::platform {

std::filesystem::path web_extension_folder(const std::filesystem::path& executable) {
  const auto folder = executable.parent_path();
  if (folder.filename() == "bin") return folder.parent_path() / config::kExtensionInstallFolder;
  return folder / config::kExtensionBuildFolder;
}

}  // namespace snl::platform
