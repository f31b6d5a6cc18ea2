#include "platform/web_process_environment.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/temp_dir.hpp"

namespace {

namespace fs = std::filesystem;
using snl::platform::draws_without_compositing;
using snl::platform::has_gpu_device;
using snl::platform::prepare_web_process_environment;

// A device folder holding the given entries (paths relative to it).
void add_devices(const fs::path& root, const std::vector<std::string>& entries) {
  for (const auto& entry : entries) {
    fs::create_directories((root / entry).parent_path());
    std::ofstream(root / entry).put('\0');
  }
}

std::optional<std::string> variable(const char* name) {
  const char* value = std::getenv(name);
  return value ? std::optional<std::string>(value) : std::nullopt;
}

TEST(WebProcessEnvironment, KnowsAHardwareDeviceFromAScreenOnlyOne) {
  const struct {
    std::vector<std::string> entries;
    bool gpu;
  } cases[] = {
      {{}, false},
      {{"dri/card0"}, false},  // a plain frame buffer, such as simpledrm, draws nothing itself
      {{"dri/card0", "dri/renderD128"}, true},
      {{"nvidiactl"}, true},
  };
  for (const auto& c : cases) {
    snl::testing::TempDir devices;
    add_devices(devices.path(), c.entries);
    EXPECT_EQ(has_gpu_device(devices.path()), c.gpu) << ::testing::PrintToString(c.entries);
  }
}

TEST(WebProcessEnvironment, PaintsOnTheCpuOnlyWithoutAGpuAndKeepsWhatTheUserSet) {
  constexpr const char* kCpu = "WEBKIT_SKIA_ENABLE_CPU_RENDERING";
  constexpr const char* kArenas = "MALLOC_ARENA_MAX";
  const struct {
    std::vector<std::string> devices;
    std::optional<std::string> user_cpu;
    std::optional<std::string> cpu;
  } cases[] = {
      {{}, std::nullopt, "1"},
      {{"dri/renderD128"}, std::nullopt, std::nullopt},
      {{}, "0", "0"},
  };
  for (const auto& c : cases) {
    unsetenv(kCpu);
    unsetenv(kArenas);
    if (c.user_cpu) setenv(kCpu, c.user_cpu->c_str(), 1);
    snl::testing::TempDir devices;
    add_devices(devices.path(), c.devices);
    prepare_web_process_environment(devices.path());
    EXPECT_EQ(variable(kCpu), c.cpu) << ::testing::PrintToString(c.devices);
    EXPECT_EQ(variable(kArenas), "1");
  }
  setenv(kArenas, "4", 1);
  prepare_web_process_environment("/nonexistent");
  EXPECT_EQ(variable(kArenas), "4");
  unsetenv(kCpu);
  unsetenv(kArenas);
}

TEST(WebProcessEnvironment, DrawsWithoutCompositingOnlyWithoutAGpuAndWhenTheUserChoseNothing) {
  constexpr const char* kNoCompositing = "WEBKIT_DISABLE_COMPOSITING_MODE";
  const struct {
    std::vector<std::string> devices;
    std::optional<std::string> user;
    bool without;
  } cases[] = {
      {{}, std::nullopt, true},
      {{"dri/renderD128"}, std::nullopt, false},
      {{}, "0", false},  // compositing kept
      {{}, "1", false},  // WebKit itself then draws without it, full screen too
  };
  for (const auto& c : cases) {
    unsetenv(kNoCompositing);
    if (c.user) setenv(kNoCompositing, c.user->c_str(), 1);
    snl::testing::TempDir devices;
    add_devices(devices.path(), c.devices);
    EXPECT_EQ(draws_without_compositing(devices.path()), c.without)
        << ::testing::PrintToString(c.devices) << " " << c.user.value_or("unset");
  }
  unsetenv(kNoCompositing);
}

}  // namespace
