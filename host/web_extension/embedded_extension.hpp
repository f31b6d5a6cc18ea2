#pragma once

#include <string_view>

namespace snl::web_extension {

// The web-process extension's library, built beside the program and carried inside it.
std::string_view embedded_library();

}  // namespace snl::web_extension
