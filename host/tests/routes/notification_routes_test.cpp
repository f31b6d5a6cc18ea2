#include "routes/notification_routes.hpp"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "tests/support/route_caller.hpp"

namespace {

using nlohmann::json;

class FakeNotifications : public snl::services::Notifications {
 public:
  void query_permission(std::function<void(std::string)> done) const override { done(permission); }
  std::optional<std::string> show(const std::string& title, const std::string& body,
                                  const std::optional<std::string>& open_path) override {
    shown.push_back({title, body, open_path});
    return failure;
  }

  std::string permission = "granted";
  std::optional<std::string> failure;
  struct Shown {
    std::string title;
    std::string body;
    std::optional<std::string> open_path;
    bool operator==(const Shown&) const = default;
  };
  std::vector<Shown> shown;
};

TEST(NotificationRoutes, ShowsTitleAndBodyAndMakesTheGivenPathTheClickTarget) {
  FakeNotifications notifications;
  snl::testing::RouteCaller routes(snl::routes::notification_routes(notifications));
  for (const json& path : {json(nullptr), json("/anime/one-piece")}) {
    const auto outcome = routes.call("show_notification",
                                     {{"title", "One Piece"}, {"body", "1 episode baru"}, {"path", path}});
    EXPECT_TRUE(outcome.ok) << outcome.error;
    EXPECT_EQ(outcome.value, nullptr);
  }
  EXPECT_TRUE(routes.call("show_notification", {{"title", "One Piece"}, {"body", "1 episode baru"}}).ok);
  using Shown = FakeNotifications::Shown;
  EXPECT_EQ(notifications.shown, (std::vector<Shown>{{"One Piece", "1 episode baru", std::nullopt},
                                                     {"One Piece", "1 episode baru", "/anime/one-piece"},
                                                     {"One Piece", "1 episode baru", std::nullopt}}));
}

TEST(NotificationRoutes, RefusesMalformedArgumentsBeforeShowingAnything) {
  FakeNotifications notifications;
  snl::testing::RouteCaller routes(snl::routes::notification_routes(notifications));
  for (const json& args : {json{{"body", "isi"}}, json{{"title", 5}, {"body", "isi"}},
                           json{{"title", "a"}, {"body", "b"}, {"path", 7}}}) {
    EXPECT_FALSE(routes.call("show_notification", args).ok) << args;
  }
  EXPECT_TRUE(notifications.shown.empty());
}

TEST(NotificationRoutes, PassesOnTheServicesFailureAndPermission) {
  FakeNotifications notifications;
  notifications.failure = "no notification server";
  notifications.permission = "denied";
  snl::testing::RouteCaller routes(snl::routes::notification_routes(notifications));
  const auto shown = routes.call("show_notification", {{"title", "a"}, {"body", "b"}});
  EXPECT_FALSE(shown.ok);
  EXPECT_EQ(shown.error, "no notification server");
  for (const char* question : {"notification.permission_state", "notification.request_permission"})
    EXPECT_EQ(routes.call(question).value, "denied") << question;
}

}  // namespace
