#include "routes/http_routes.hpp"

#include <charconv>

#include "app/origin.hpp"
#include "glib/handles.hpp"
#include "grant/grant.hpp"
#include "grant/request_shape.hpp"
#include "platform/launch_key.hpp"
#include "routes/answers.hpp"
#include "services/body_stream.hpp"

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
         http_.head(id, [this, id, respond](std::variant<services::HttpHead, services::HttpFailure> result) {
           if (auto* failure = std::get_if<services::HttpFailure>(&result))
             return respond(Outcome::failure(failure->text));
           // The body is read from our own scheme, in binary, with a token only this answer carries.
           const auto token = platform::generate_launch_key();
           body_tokens_[id] = token;
           auto head = head_to_json(id, std::get<services::HttpHead>(result));
           head["body"] = std::string(app::kAppOrigin) + kBodyPath + std::to_string(id) + "/" + token;
           respond(Outcome::success(std::move(head)));
         });
       }},
      {"http.finish",
       {{"id", ParamType::kInteger}},
       [this](const json& args, Responder respond) {
         const auto ending = body_endings_.find(args["id"].get<std::uint64_t>());
         if (ending == body_endings_.end()) return respond(Outcome::failure("the body has not ended"));
         const auto failure = ending->second;
         body_endings_.erase(ending);
         respond(done_or_failed(failure));
       }},
      {"http.cancel",
       {{"id", ParamType::kInteger}},
       [this](const json& args, Responder respond) {
         http_.cancel(args["id"].get<std::uint64_t>());
         respond(Outcome::success());
       }},
  };
}

void HttpRoutes::serve_body(WebKitURISchemeRequest* request, std::string_view id_and_token) {
  const auto slash = id_and_token.find('/');
  std::uint64_t id = 0;
  const auto id_text = id_and_token.substr(0, slash);
  const auto parsed = std::from_chars(id_text.data(), id_text.data() + id_text.size(), id);
  const auto token = body_tokens_.find(id);
  if (webkit_uri_scheme_request_get_web_view(request) != page_view_ || slash == std::string_view::npos ||
      parsed.ec != std::errc() || token == body_tokens_.end() ||
      token->second != id_and_token.substr(slash + 1)) {
    glib::GErrorPtr error(g_error_new_literal(G_IO_ERROR, G_IO_ERROR_NOT_FOUND, "no such response body"));
    return webkit_uri_scheme_request_finish_error(request, error.get());
  }
  body_tokens_.erase(token);
  auto stream = services::stream_body(
      http_, id, [this, id](std::optional<std::string> failure) { body_endings_[id] = std::move(failure); });
  auto response = glib::adopt(webkit_uri_scheme_response_new(stream.get(), -1));
  webkit_uri_scheme_response_set_content_type(response.get(), "application/octet-stream");
  webkit_uri_scheme_request_finish_with_response(request, response.get());
}

void HttpRoutes::page_replaced() {
  http_.cancel_all();
  body_tokens_.clear();
  body_endings_.clear();
}

}  // namespace snl::routes
