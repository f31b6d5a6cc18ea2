#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace snl::grant {

// Why the page's HTTP request may not go out as asked, or nothing. The method and header lines are
// written into the raw request, so only the methods the interface uses, header names of token
// characters and values without line breaks pass; headers that frame the request are the client's.
std::optional<std::string> refuse_request_shape(
    std::string_view method, const std::vector<std::pair<std::string, std::string>>& headers);

}  // namespace snl::grant
