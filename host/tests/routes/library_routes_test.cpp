/*
 * Calls the two library routes through a real dispatcher and compares their answers with what is
 * on disk. Each test hands the routes a function that names the data folder, capturing a local
 * path by reference, so that path must outlive the caller. One test covers keeping and reading
 * back, the other covers writes that must fail.
 */
#include "routes/library_routes.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <fstream>

#include "tests/support/file_content.hpp"
#include "tests/support/route_caller.hpp"
#include "tests/support/temp_dir.hpp"

namespace {

TEST(LibraryRoutes, KeepTheLatestCopyPrivatelyAndReadItBack) {
  snl::testing::TempDir home;
  const auto folder = home.path() / "com.veltra.nontaru-desktop";
  snl::testing::RouteCaller routes(snl::routes::library_routes([&] { return folder; }));
  // The folder has not been created yet: reading answers a null text rather than failing, and the
  // first successful keep_copy has to make the folder.
  EXPECT_EQ(routes.call("library.read_copy").value, nlohmann::json({{"text", nullptr}}));
  EXPECT_FALSE(routes.call("library.keep_copy", {{"text", 5}}).ok);

  for (const char* text :
       {"{\"library\":{\"version\":1}}", "{\"library\":{\"version\":1,\"favorites\":[]}}"}) {
    const auto kept = routes.call("library.keep_copy", {{"text", text}});
    EXPECT_TRUE(kept.ok) << kept.error;
    EXPECT_EQ(snl::testing::read_text(folder / "library.json"), text);
    EXPECT_EQ(routes.call("library.read_copy").value, nlohmann::json({{"text", text}}));
  }
  struct stat file {};
  ASSERT_EQ(::stat((folder / "library.json").c_str(), &file), 0);
  // The mask drops the file type bits, so 0100600 compares as 0600: the owner reads and writes,
  // others get nothing.
  EXPECT_EQ(file.st_mode & 0777, 0600);
}

TEST(LibraryRoutes, AnswerTheSystemsTextWhenTheCopyCannotBeWrittenAndKeepTheOldOne) {
  snl::testing::TempDir home;
  const auto taken = home.path() / "taken";
  std::ofstream(taken) << "a file where the folder should be";
  snl::testing::RouteCaller blocked(snl::routes::library_routes([&] { return taken; }));
  const auto outcome = blocked.call("library.keep_copy", {{"text", "{}"}});
  EXPECT_FALSE(outcome.ok);
  // library.json would lie beneath a regular file, which the system reports as ENOTDIR; the route
  // must pass on exactly that text.
  EXPECT_EQ(outcome.error, std::strerror(ENOTDIR));

  // A copy that a link points elsewhere is never written through.
  const auto folder = home.path() / "data";
  // This time the folder is real, so the refusal can come only from the link.
  std::filesystem::create_directories(folder);
  std::ofstream(home.path() / "elsewhere") << "kept";
  std::filesystem::create_symlink(home.path() / "elsewhere", folder / "library.json");
  snl::testing::RouteCaller linked(snl::routes::library_routes([&] { return folder; }));
  EXPECT_FALSE(linked.call("library.keep_copy", {{"text", "{}"}}).ok);
  EXPECT_EQ(snl::testing::read_text(home.path() / "elsewhere"), "kept");
}

}  // namespace
