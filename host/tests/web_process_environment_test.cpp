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

TEST(WebProcessEnvironment, PaintsOnTheCpuWithoutCompositingOnlyWithoutAGpuAndKeepsWhatTheUserSet) {
  constexpr const char* kCpu = "WEBKIT_SKIA_ENABLE_CPU_RENDERING";
  constexpr const char* kNoCompositing = "WEBKIT_DISABLE_COMPOSITING_MODE";
  constexpr const char* kArenas = "MALLOC_ARENA_MAX";
  using Value = std::optional<std::string>;
  const struct {
    std::vector<std::string> devices;
    Value user_cpu, user_no_compositing;
    Value cpu, no_compositing;
  } cases[] = {
      {{}, std::nullopt, std::nullopt, "1", "1"},
      {{"dri/renderD128"}, std::nullopt, std::nullopt, std::nullopt, std::nullopt},
      {{}, "0", std::nullopt, "0", "1"},
      {{}, std::nullopt, "0", "1", "0"},
  };
  for (const auto& c : cases) {
    for (const char* name : {kCpu, kNoCompositing, kArenas}) unsetenv(name);
    if (c.user_cpu) setenv(kCpu, c.user_cpu->c_str(), 1);
    if (c.user_no_compositing) setenv(kNoCompositing, c.user_no_compositing->c_str(), 1);
    snl::testing::TempDir devices;
    add_devices(devices.path(), c.devices);
    prepare_web_process_environment(devices.path());
    const auto label = ::testing::PrintToString(c.devices);
    EXPECT_EQ(variable(kCpu), c.cpu) << label;
    EXPECT_EQ(variable(kNoCompositing), c.no_compositing) << label;
    EXPECT_EQ(variable(kArenas), "1") << label;
  }
  setenv(kArenas, "4", 1);
  prepare_web_process_environment("/nonexistent");
  EXPECT_EQ(variable(kArenas), "4");
  for (const char* name : {kCpu, kNoCompositing, kArenas}) unsetenv(name);
}

}  // namespace
