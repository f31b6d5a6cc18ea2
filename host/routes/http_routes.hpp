#pragma once

#include <webkit2/webkit2.h>

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "bridge/route.hpp"
#include "services/http_client.hpp"

namespace snl::routes {

// The HTTP client's routes. `http.body` answers a whole body that is UTF-8 text in one reply: one
// message to the web view, where our scheme would cut it into 8 KiB messages. Any other body is read
// once from our own scheme, at an address with a one-time token that answer gives.
class HttpRoutes {
 public:
  explicit HttpRoutes(services::HttpClient& http) : http_(http) {}
  HttpRoutes(const HttpRoutes&) = delete;
  HttpRoutes& operator=(const HttpRoutes&) = delete;

  // Where response bodies are served on our own scheme (see serve_body).
  static constexpr const char* kBodyPath = "/__snl/http/";

  bridge::Routes routes();

  // Bodies are served to this view alone, the one showing our page.
  void set_page_view(WebKitWebView* view) { page_view_ = view; }

  // Answers the web view's request for a binary body ("<id>/<token>" of the address http.body gave).
  void serve_body(WebKitURISchemeRequest* request, std::string_view id_and_token);

  // A new document replaced the page: what the old one started and left running ends here.
  void page_replaced();

 private:
  services::HttpClient& http_;
  WebKitWebView* page_view_ = nullptr;
  struct HeldBody {
    std::string token;
    std::string bytes;
  };
  std::map<std::uint64_t, HeldBody> held_bodies_;  // binary bodies waiting for their one read
};

}  // namespace snl::routes
