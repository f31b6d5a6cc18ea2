#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace snl::services {

struct WholeResponse {
  long status = 0;
  std::string body;
};

// What one fetch may cost: a server that answers slowly or without end must not hold it for ever.
struct FetchLimits {
  std::size_t max_bytes;
  long total_seconds;
  long low_speed_seconds = 30;  // slower than 1 KiB/s for this long ends the fetch
};

// Fetches an https address in one piece, blocking the calling thread (a worker, never the main
// one). Throws std::runtime_error with the transport's text, or when a limit is passed.
WholeResponse fetch_whole(const std::string& url, const std::optional<std::string>& extra_ca_file,
                          const FetchLimits& limits);

}  // namespace snl::services
