#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

#include "bridge/route.hpp"
#include "services/http_client.hpp"

namespace snl::routes {

// Hands a whole body to the page, and then says whether it reached it.
using BodySink =
    std::function<void(std::uint64_t id, services::HttpBody body, std::function<void(bool delivered)> done)>;

// The HTTP client's routes. A body goes to the page beside the bridge, as the anonymous file it was
// written to (see BodySink), where our scheme would cut it into 8 KiB messages and the bridge's
// messages would copy it several times; the answer to `http.body` comes once the page has it.
class HttpRoutes {
 public:
  HttpRoutes(services::HttpClient& http, BodySink send_body)
      : http_(http), send_body_(std::move(send_body)) {}
  HttpRoutes(const HttpRoutes&) = delete;
  HttpRoutes& operator=(const HttpRoutes&) = delete;

  bridge::Routes routes();

  // A new document replaced the page: what the old one started and left running ends here.
  void page_replaced() { http_.cancel_all(); }

 private:
  services::HttpClient& http_;
  BodySink send_body_;
};

}  // namespace snl::routes
