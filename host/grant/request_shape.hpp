#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace snl::grant {

// The method and header lines of the page's HTTP request are written into the raw request, so only
// the methods the interface uses, header names of token characters and values without line breaks
// pass; the headers that say where a request goes and where it ends are the client's alone.
std::optional<std::string> refuse_method(std::string_view method);
std::optional<std::string> refuse_headers(const std::vector<std::pair<std::string, std::string>>& headers);

// The same as scope rules on the bridge's arguments (a method text or null, a map of texts).
std::optional<std::string> sendable_method(const nlohmann::json& method);
std::optional<std::string> sendable_headers(const nlohmann::json& headers);

}  // namespace snl::grant
