#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <variant>
#include <vector>

#include "services/body_file.hpp"

namespace snl::services {

using HeaderList = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
  std::string method = "GET";
  std::string url;
  HeaderList headers;
  std::optional<std::string> body;
};

struct HttpHead {
  long status = 0;
  HeaderList headers;
  std::string final_url;
};

// A failure's plain text.
struct HttpFailure {
  std::string text;
};

using HeadCallback = std::function<void(std::variant<HttpHead, HttpFailure>)>;
using BodyCallback = std::function<void(std::variant<HttpBody, HttpFailure>)>;

struct HttpClientSettings {
  // Trusted besides the system's store; only test builds ever set it.
  std::optional<std::string> extra_ca_file;
  std::size_t max_body_bytes = std::size_t{64} << 20;
};

// HTTPS exchanges driven by one background thread; every callback runs on the main loop's thread.
// Every redirect hop must be https as well. A body goes into an anonymous file as it arrives and is
// handed over whole, once it has ended, so the main thread wakes once per body.
class HttpClient {
 public:
  explicit HttpClient(HttpClientSettings settings);
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;
  ~HttpClient();

  // Starts the exchange and names it.
  std::uint64_t send(HttpRequest request);
  // Hands over the final head (after any redirects) or the failure, once known.
  void head(std::uint64_t id, HeadCallback on_head);
  // Hands over the whole body once it has ended, or the failure. Only after the head, and once.
  void read_body(std::uint64_t id, BodyCallback on_body);
  // Stops the exchange wherever it is; a pending head or read fails as cancelled.
  void cancel(std::uint64_t id);
  // Stops every exchange (the page that started them is gone).
  void cancel_all();

  struct Shared;

 private:
  void run_transfers();

  std::shared_ptr<Shared> shared_;
  std::thread worker_;
};

}  // namespace snl::services
