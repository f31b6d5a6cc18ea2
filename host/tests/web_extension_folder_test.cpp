#include "platform/web_extension_folder.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "build_config.hpp"

namespace {

TEST(WebExtensionFolder, FollowsTheProgramsOwnPlaceInstalledOrInTheBuildTree) {
  struct Case {
    std::string executable;
    std::string folder;
  };
  const std::string installed = snl::config::kExtensionInstallFolder;  // lib/<multiarch>/sinelaya
  ASSERT_TRUE(installed.starts_with("lib/") && installed.ends_with("/sinelaya")) << installed;
  const std::vector<Case> cases = {
      {"/usr/bin/sinelaya", "/usr/" + installed},
      {"/opt/sinelaya/bin/sinelaya", "/opt/sinelaya/" + installed},
      {"/work/tree/build/sinelaya", "/work/tree/build/web-extension"},
      {"/work/tree/build/sinelaya-test", "/work/tree/build/web-extension"},
      {"/home/someone/bin-tools/sinelaya", "/home/someone/bin-tools/web-extension"},
  };
  for (const auto& each : cases)
    EXPECT_EQ(snl::platform::web_extension_folder(each.executable), std::filesystem::path(each.folder))
        << each.executable;
}

}  // namespace
