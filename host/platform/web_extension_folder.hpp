#pragma once

#include <filesystem>

namespace snl::platform {

// The folder of the web-process extension for the program at `executable`, found from the program's
// own place and nothing else, so no setting from outside can choose a library for the web process:
// installed (in a `bin` folder), the package's private library folder under the same prefix; in the
// build tree, the folder the build puts beside it.
std::filesystem::path web_extension_folder(const std::filesystem::path& executable);

}  // namespace snl::platform
