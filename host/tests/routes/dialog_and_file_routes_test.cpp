#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <optional>

#include "routes/dialog_routes.hpp"
#include "routes/file_routes.hpp"
#include "tests/support/route_caller.hpp"
#include "tests/support/temp_dir.hpp"

namespace {

using nlohmann::json;
using snl::services::FileDialogRequest;

// Dialogs and files share what the user picked: a path becomes readable only through a dialog.
class DialogAndFileRoutes : public ::testing::Test {
 protected:
  DialogAndFileRoutes() : routes_(both()) { std::ofstream(picked_) << "{\"version\":1}"; }

  snl::bridge::Routes both() {
    auto all = snl::routes::dialog_routes(
        [this](const FileDialogRequest& request, snl::services::PickedCallback picked) {
          requests_.push_back(request);
          picked(answer_);
        },
        paths_);
    for (auto& route : snl::routes::file_routes(paths_)) all.push_back(std::move(route));
    return all;
  }

  static std::string content_of(const std::filesystem::path& path) {
    std::ifstream in(path);
    return {std::istreambuf_iterator<char>(in), {}};
  }

  snl::testing::TempDir folder_;
  std::filesystem::path picked_ = folder_.path() / "cadangan.json";
  std::optional<std::string> answer_ = picked_.string();
  std::vector<FileDialogRequest> requests_;
  snl::grant::PickedPaths paths_;
  snl::testing::RouteCaller routes_;
};

TEST_F(DialogAndFileRoutes, APathIsReadableAndWritableOnlyAfterTheUserPickedIt) {
  const json path_args{{"path", picked_.string()}};
  const auto refused = routes_.call("fs.read_file", path_args);
  EXPECT_EQ(refused.error, "not allowed: " + picked_.string() + " was not picked in a file dialog");
  EXPECT_FALSE(routes_.call("fs.write_text_file", {{"path", picked_.string()}, {"text", "x"}}).ok);

  EXPECT_EQ(
      routes_.call("dialog.open", {{"filters", {{{"name", "Cadangan"}, {"extensions", {"json"}}}}}}).value,
      picked_.string());
  ASSERT_EQ(requests_.size(), 1u);
  EXPECT_FALSE(requests_[0].save);
  ASSERT_EQ(requests_[0].filters.size(), 1u);
  EXPECT_EQ(requests_[0].filters[0].extensions, std::vector<std::string>{"json"});

  EXPECT_EQ(routes_.call("fs.read_file", path_args).value, json({{"data", "eyJ2ZXJzaW9uIjoxfQ=="}}));
  EXPECT_TRUE(routes_.call("fs.write_text_file", {{"path", picked_.string()}, {"text", "baru"}}).ok);
  EXPECT_EQ(content_of(picked_), "baru");
}

TEST_F(DialogAndFileRoutes, ACancelledDialogAnswersNullAndGrantsNothing) {
  answer_.reset();
  const auto outcome = routes_.call("dialog.save", {{"filters", nullptr}, {"defaultName", "sinelaya.json"}});
  EXPECT_TRUE(outcome.ok);
  EXPECT_EQ(outcome.value, nullptr);
  ASSERT_EQ(requests_.size(), 1u);
  EXPECT_TRUE(requests_[0].save);
  EXPECT_EQ(requests_[0].default_name, "sinelaya.json");
  EXPECT_FALSE(routes_.call("fs.read_file", {{"path", picked_.string()}}).ok);
}

TEST_F(DialogAndFileRoutes, MalformedArgumentsShowNoDialogAndTouchNoFile) {
  EXPECT_FALSE(routes_.call("dialog.open", {{"filters", {{{"name", "x"}, {"extensions", "json"}}}}}).ok);
  EXPECT_FALSE(routes_.call("dialog.save", {{"defaultName", 3}}).ok);
  EXPECT_TRUE(requests_.empty());
  routes_.call("dialog.open");
  EXPECT_FALSE(routes_.call("fs.write_text_file", {{"path", picked_.string()}}).ok);
  EXPECT_FALSE(routes_.call("fs.read_file", {{"path", json::array()}}).ok);
  EXPECT_EQ(content_of(picked_), "{\"version\":1}");
}

}  // namespace
