#include "routes/process_routes.hpp"

#include <gtest/gtest.h>

#include "tests/support/route_caller.hpp"

namespace {

TEST(ProcessRoutes, RestartIsOfferedAndExitIsNot) {
  int restarts = 0;
  snl::testing::RouteCaller routes(snl::routes::process_routes([&] { ++restarts; }));
  EXPECT_TRUE(routes.call("process.restart").ok);
  EXPECT_EQ(restarts, 1);
  EXPECT_EQ(routes.call("process.exit").error, "unknown command process.exit");
}

}  // namespace
