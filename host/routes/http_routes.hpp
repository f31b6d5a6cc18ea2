#pragma once

#include <webkit2/webkit2.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "bridge/route.hpp"
#include "services/http_client.hpp"

namespace snl::routes {

// Hands the page a piece of a text body ahead of the answer: the exchange, the piece's place, the text.
using TextPieceSink = std::function<void(std::uint64_t id, std::size_t seq, std::string text)>;

// The HTTP client's routes. A body that is UTF-8 text goes to the page as text, neither escaped nor
// parsed, where our scheme would cut it into 8 KiB messages. A large one goes in pieces while it
// downloads, so the download, our sending and the page's receiving overlap; the answer to `http.body`
// carries the last piece and how many went ahead. A body that is not text (from the first piece that
// is not) is read once from our own scheme, at an address with a one-time token that answer gives.
class HttpRoutes {
 public:
  HttpRoutes(services::HttpClient& http, TextPieceSink send_piece)
      : http_(http), send_piece_(std::move(send_piece)) {}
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
  struct BodyRead;
  void read_piece(std::shared_ptr<BodyRead> read);
  void answer_body(BodyRead& read, std::string text);

  services::HttpClient& http_;
  TextPieceSink send_piece_;
  WebKitWebView* page_view_ = nullptr;
  struct HeldBody {
    std::string token;
    std::string bytes;
  };
  std::map<std::uint64_t, HeldBody> held_bodies_;  // binary bodies waiting for their one read
};

}  // namespace snl::routes
