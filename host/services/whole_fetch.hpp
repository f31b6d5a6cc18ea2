#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace snl::services {

struct WholeResponse {
  long status = 0;
  std::string body;
};

// Fetches an https address in one piece, blocking the calling thread (a worker, never the main
// one). Throws std::runtime_error with the transport's text, or when the body exceeds `max_bytes`.
WholeResponse fetch_whole(const std::string& url, const std::optional<std::string>& extra_ca_file,
                          std::size_t max_bytes);

}  // namespace snl::services
