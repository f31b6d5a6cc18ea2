#include "routes/opener_routes.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "tests/support/route_caller.hpp"

namespace {

TEST(OpenerRoutes, OpensWebAndMailAddressesAndRefusesLocalPathsAndMalformedArguments) {
  std::vector<std::string> opened;
  snl::testing::RouteCaller routes(snl::routes::opener_routes([&](const std::string& url) {
    opened.push_back(url);
    return std::optional<std::string>();
  }));
  EXPECT_TRUE(routes.call("opener.open_url", {{"url", "mailto:halo@example.com"}}).ok);
  EXPECT_TRUE(routes.call("opener.open_url", {{"url", "https://saweria.co/sinelaya"}}).ok);
  const auto refused = routes.call("opener.open_url", {{"url", "file:///etc/passwd"}});
  EXPECT_EQ(refused.error, "not allowed: cannot open file:///etc/passwd");
  EXPECT_FALSE(routes.call("opener.open_url", {{"url", 5}}).ok);
  EXPECT_FALSE(routes.call("opener.open_url").ok);
  EXPECT_EQ(opened, (std::vector<std::string>{"mailto:halo@example.com", "https://saweria.co/sinelaya"}));
}

TEST(OpenerRoutes, AnswersTheOpenersFailure) {
  snl::testing::RouteCaller routes(snl::routes::opener_routes(
      [](const std::string&) { return std::optional<std::string>("no handler"); }));
  const auto outcome = routes.call("opener.open_url", {{"url", "tel:+6281234"}});
  EXPECT_FALSE(outcome.ok);
  EXPECT_EQ(outcome.error, "no handler");
}

}  // namespace
