#pragma once

#include <functional>
#include <optional>
#include <string>

#include "bridge/route.hpp"

namespace snl::routes {

// Opens an address with the desktop's default handler; the failure's text when it cannot.
using OpenUrl = std::function<std::optional<std::string>(const std::string& url)>;

// `opener.open_url`, for mail, telephone and web addresses only.
bridge::Routes opener_routes(OpenUrl open);

}  // namespace snl::routes
