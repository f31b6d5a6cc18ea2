#include "routes/http_routes.hpp"

#include "grant/grant.hpp"
#include "grant/request_shape.hpp"
#include "routes/answers.hpp"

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
         http_.head(id, [id, respond](std::variant<services::HttpHead, services::HttpFailure> result) {
           if (auto* failure = std::get_if<services::HttpFailure>(&result))
             return respond(Outcome::failure(failure->text));
           respond(Outcome::success(head_to_json(id, std::get<services::HttpHead>(result))));
         });
       }},
      {"http.body",
       {{"id", ParamType::kInteger}},
       [this](const json& args, Responder respond) {
         const auto id = args["id"].get<std::uint64_t>();
         http_.read_body(id, [this, id,
                              respond](std::variant<services::HttpBody, services::HttpFailure> result) {
           if (auto* failure = std::get_if<services::HttpFailure>(&result))
             return respond(Outcome::failure(failure->text));
           send_body_(id, std::move(std::get<services::HttpBody>(result)), [respond](bool delivered) {
             respond(delivered ? Outcome::success() : Outcome::failure("the body did not reach the page"));
           });
         });
       }},
      {"http.cancel",
       {{"id", ParamType::kInteger}},
       [this](const json& args, Responder respond) {
         const auto id = args["id"].get<std::uint64_t>();
         http_.cancel(id);
         respond(Outcome::success());
       }},
  };
}

}  // namespace snl::routes
