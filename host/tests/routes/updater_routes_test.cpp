#include "routes/updater_routes.hpp"

#include <gtest/gtest.h>

#include "tests/support/route_caller.hpp"

namespace {

TEST(UpdaterRoutes, InstallsNothingUntilACheckHasFoundAnUpdate) {
  auto updater = std::make_shared<const snl::update::Updater>(snl::update::UpdaterSettings{
      "https://127.0.0.1:9/latest.json", "", "0.4.0", "linux-x86_64", "/nonexistent/sinelaya", std::nullopt});
  snl::testing::RouteCaller routes(snl::routes::updater_routes(updater));
  const auto early = routes.call("updater.download_and_install");
  EXPECT_EQ(early.error, "no update to install: check for one first");
  EXPECT_FALSE(routes.call("updater.check").ok);
  EXPECT_EQ(routes.call("updater.download_and_install").error, "no update to install: check for one first");
}

}  // namespace
