#include "routes/http_routes.hpp"

#include <charconv>

#include "app/origin.hpp"
#include "glib/handles.hpp"
#include "grant/grant.hpp"
#include "grant/request_shape.hpp"
#include "platform/launch_key.hpp"
#include "routes/answers.hpp"
#include "routes/text_pieces.hpp"

namespace snl::routes {
namespace {

json head_to_json(std::uint64_t id, const services::HttpHead& head) {
  json headers = json::array();
  for (const auto& [name, value] : head.headers) headers.push_back({name, value});
  return {{"id", id}, {"status", head.status}, {"headers", headers}, {"url", head.final_url}};
}

services::HttpRequest request_of(const json& args) {
  services::HttpRequest request;
  request.url = args["url"].get<std::string>();
  request.method = text_or(args, "method", "GET");
  if (const auto headers = args.find("headers"); headers != args.end() && headers->is_object())
    for (const auto& [name, value] : headers->items())
      request.headers.emplace_back(name, value.get<std::string>());
  if (const auto body = args.find("body"); body != args.end() && body->is_string())
    request.body = body->get<std::string>();
  return request;
}

}  // namespace

// One page's reading of one body.
struct HttpRoutes::BodyRead {
  std::uint64_t id;
  Responder respond;
  TextPieces pieces{};
  std::size_t sent = 0;  // pieces that went ahead of the answer
};

bridge::Routes HttpRoutes::routes() {
  return {
      {"http.send",
       {{"url", ParamType::kText, grant::https_only},
        {"method", ParamType::kOptionalText, grant::sendable_method},
        {"headers", ParamType::kTextMap, grant::sendable_headers},
        {"body", ParamType::kOptionalText}},
       [this](const json& args, Responder respond) {
         respond(Outcome::success({{"id", http_.send(request_of(args))}}));
       }},
      {"http.head",
       {{"id", ParamType::kInteger}},
       [this](const json& args, Responder respond) {
         const auto id = args["id"].get<std::uint64_t>();
         http_.head(id, [id, respond](std::variant<services::HttpHead, services::HttpFailure> result) {
           if (auto* failure = std::get_if<services::HttpFailure>(&result))
             return respond(Outcome::failure(failure->text));
           respond(Outcome::success(head_to_json(id, std::get<services::HttpHead>(result))));
         });
       }},
      {"http.body",
       {{"id", ParamType::kInteger}},
       [this](const json& args, Responder respond) {
         auto read =
             std::make_shared<BodyRead>(BodyRead{args["id"].get<std::uint64_t>(), std::move(respond)});
         read_piece(std::move(read));
       }},
      {"http.cancel",
       {{"id", ParamType::kInteger}},
       [this](const json& args, Responder respond) {
         const auto id = args["id"].get<std::uint64_t>();
         http_.cancel(id);
         held_bodies_.erase(id);
         respond(Outcome::success());
       }},
  };
}

void HttpRoutes::read_piece(std::shared_ptr<BodyRead> read) {
  const auto id = read->id;
  http_.read_body(id, [this, read](std::variant<services::BodyPiece, services::HttpFailure> result) {
    if (auto* failure = std::get_if<services::HttpFailure>(&result))
      return read->respond(Outcome::failure(failure->text));
    auto& piece = std::get<services::BodyPiece>(result);
    // Only valid UTF-8 travels as text, so the page's strings stand for exactly the bytes
    // that came.
    auto text = read->pieces.take(std::move(piece.bytes));
    if (!piece.last) {
      if (!text.empty()) send_piece_(read->id, read->sent++, std::move(text));
      return read_piece(read);
    }
    answer_body(*read, std::move(text));
  });
}

void HttpRoutes::answer_body(BodyRead& read, std::string text) {
  read.pieces.end();
  if (!read.pieces.binary()) return read.respond(Outcome::success_text(std::move(text), read.sent));
  if (!text.empty()) send_piece_(read.id, read.sent++, std::move(text));
  // The rest is binary: read from our own scheme with a token only this answer carries.
  const auto token = platform::generate_launch_key();
  held_bodies_[read.id] = HeldBody{token, std::move(read.pieces.held())};
  read.respond(Outcome::success(
      {{"pieces", read.sent},
       {"address", std::string(app::kAppOrigin) + kBodyPath + std::to_string(read.id) + "/" + token}}));
}

void HttpRoutes::serve_body(WebKitURISchemeRequest* request, std::string_view id_and_token) {
  const auto slash = id_and_token.find('/');
  std::uint64_t id = 0;
  const auto id_text = id_and_token.substr(0, slash);
  const auto parsed = std::from_chars(id_text.data(), id_text.data() + id_text.size(), id);
  const auto held = held_bodies_.find(id);
  if (webkit_uri_scheme_request_get_web_view(request) != page_view_ || slash == std::string_view::npos ||
      parsed.ec != std::errc() || held == held_bodies_.end() ||
      held->second.token != id_and_token.substr(slash + 1)) {
    glib::GErrorPtr error(g_error_new_literal(G_IO_ERROR, G_IO_ERROR_NOT_FOUND, "no such response body"));
    return webkit_uri_scheme_request_finish_error(request, error.get());
  }
  const auto length = static_cast<gint64>(held->second.bytes.size());
  auto stream = glib::stream_taking(std::move(held->second.bytes));
  held_bodies_.erase(held);  // one read only
  auto response = glib::adopt(webkit_uri_scheme_response_new(stream.get(), length));
  webkit_uri_scheme_response_set_content_type(response.get(), "application/octet-stream");
  webkit_uri_scheme_request_finish_with_response(request, response.get());
}

void HttpRoutes::page_replaced() {
  http_.cancel_all();
  held_bodies_.clear();
}

}  // namespace snl::routes
