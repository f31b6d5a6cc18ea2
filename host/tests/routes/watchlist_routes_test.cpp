#include "routes/watchlist_routes.hpp"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>

#include "tests/support/route_caller.hpp"
#include "tests/support/temp_dir.hpp"

namespace {

TEST(WatchlistRoutes, StoresTheTextInTheDataFolderAndRefusesAMalformedArgument) {
  snl::testing::TempDir home;
  const auto folder = home.path() / "com.veltra.nontaru-desktop";
  snl::testing::RouteCaller routes(snl::routes::watchlist_routes([&] { return folder; }));
  for (const nlohmann::json& args : {nlohmann::json::object(), nlohmann::json{{"json", 5}}})
    EXPECT_FALSE(routes.call("save_watchlist", args).ok) << args;
  EXPECT_FALSE(std::filesystem::exists(folder));

  const auto outcome = routes.call("save_watchlist", {{"json", "{\"favorites\":[]}"}});
  EXPECT_TRUE(outcome.ok) << outcome.error;
  std::ifstream in(folder / "watchlist.json");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "{\"favorites\":[]}");
}

TEST(WatchlistRoutes, AnswersTheSystemsTextWhenTheFolderCannotBeMade) {
  snl::testing::TempDir home;
  const auto folder = home.path() / "taken";
  std::ofstream(folder) << "a file where the folder should be";
  snl::testing::RouteCaller routes(snl::routes::watchlist_routes([&] { return folder; }));
  const auto outcome = routes.call("save_watchlist", {{"json", "{}"}});
  EXPECT_FALSE(outcome.ok);
  EXPECT_EQ(outcome.error, std::strerror(ENOTDIR));
}

}  // namespace
