#pragma once

#include <optional>
#include <string>

namespace snl::services {

// Opens an address with the desktop's default handler; the failure's text when it cannot.
std::optional<std::string> open_with_default_handler(const std::string& url);

}  // namespace snl::services
