#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "bridge/parameters.hpp"
#include "grant/picked_paths.hpp"

namespace snl::grant {

// The grant is deny by default: only the routes the host declares exist, they answer only the
// window `main` showing our own content (ground::refuse_caller), and an argument that reaches
// outside the host's own concerns carries one of the scope rules below.

// True for an absolute https address with a host; nothing else may be fetched.
bool is_https_address(std::string_view address);

// True for mailto:, tel:, http:// and https:// addresses; never a local path or another scheme.
bool is_openable_url(std::string_view address);

// Scope rules for an argument (already known to be a string).
std::optional<std::string> https_only(const nlohmann::json& url);
std::optional<std::string> openable_only(const nlohmann::json& url);
// Only a path the user picked in a file dialog during this run; `picked` must outlive the rule.
bridge::Limit picked_only(const PickedPaths& picked);

}  // namespace snl::grant
