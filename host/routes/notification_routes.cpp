#include "routes/notification_routes.hpp"

#include "routes/answers.hpp"

namespace snl::routes {

bridge::Routes notification_routes(services::Notifications& notifications) {
  // No per-application consent exists on this desktop: asking is the same as querying.
  const auto permission = [&notifications](const json&, Responder respond) {
    notifications.query_permission(
        [respond = std::move(respond)](std::string answer) { respond(Outcome::success(std::move(answer))); });
  };
  return {
      {"show_notification",
       {{"title", ParamType::kText}, {"body", ParamType::kText}, {"path", ParamType::kOptionalText}},
       [&notifications](const json& args, Responder respond) {
         const auto path = args.find("path");
         respond(done_or_failed(notifications.show(
             args["title"].get<std::string>(), args["body"].get<std::string>(),
             path != args.end() && path->is_string() ? std::optional(path->get<std::string>())
                                                     : std::nullopt)));
       }},
      {"notification.permission_state", {}, permission},
      {"notification.request_permission", {}, permission},
  };
}

}  // namespace snl::routes
