#pragma once

#include <filesystem>
#include <string_view>

namespace snl::platform {

// The file name WebKit loads the extension by (it loads every library in the folder).
inline constexpr const char* kWebExtensionFile = "body-extension.so";

// Puts `library`, the web-process extension the program carries inside itself, into a folder of its
// own under `base`, named by the library's checksum, and answers that folder. The program stays one
// file, so a copy anywhere, or one that replaced itself with a newer version, loads its own extension
// and never another's. A file already there is kept only when it holds exactly these bytes.
// Failures throw std::system_error.
std::filesystem::path place_web_extension(std::string_view library, const std::filesystem::path& base);

}  // namespace snl::platform
