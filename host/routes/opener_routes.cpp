#include "routes/opener_routes.hpp"

#include "grant/grant.hpp"
#include "routes/answers.hpp"

namespace snl::routes {

bridge::Routes opener_routes(OpenUrl open) {
  return {{"opener.open_url",
           {{"url", bridge::ParamType::kText, grant::openable_only}},
           [open = std::move(open)](const nlohmann::json& args, bridge::Responder respond) {
             respond(done_or_failed(open(args["url"].get<std::string>())));
           }}};
}

}  // namespace snl::routes
