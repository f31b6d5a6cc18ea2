#pragma once

#include <webkit2/webkit2.h>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "bridge/route.hpp"
#include "services/http_client.hpp"

namespace snl::routes {

// The HTTP client's routes. A response body is not sent through the bridge: `http.head` answers an
// address on our own scheme with a one-time token, and the web view reads the body from there.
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

  // Answers the web view's request for a response body ("<id>/<token>" of the address http.head gave).
  void serve_body(WebKitURISchemeRequest* request, std::string_view id_and_token);

  // A new document replaced the page: what the old one started and left running ends here.
  void page_replaced();

 private:
  services::HttpClient& http_;
  WebKitWebView* page_view_ = nullptr;
  std::map<std::uint64_t, std::string> body_tokens_;                  // one read of each body
  std::map<std::uint64_t, std::optional<std::string>> body_endings_;  // how each body ended
};

}  // namespace snl::routes
