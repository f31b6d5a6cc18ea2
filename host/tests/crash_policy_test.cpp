#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "gtk/crash_recovery.hpp"

namespace {

using snl::gtk::CrashPolicy;
using snl::gtk::Recovery;

// One step of a window's life: the page finished loading, or the web process died (with
// acceleration on or off at that moment), `at` seconds after start.
struct Step {
  bool death;
  int at;
  bool accelerated = true;
};

struct Case {
  std::string name;
  std::vector<Step> steps;
  Recovery last;
};

class CrashPolicyTest : public ::testing::TestWithParam<Case> {};

TEST_P(CrashPolicyTest, AnswersTheLastDeath) {
  CrashPolicy policy;
  const auto start = CrashPolicy::Clock::now();
  std::optional<Recovery> last;
  for (const auto& step : GetParam().steps) {
    const auto now = start + std::chrono::seconds(step.at);
    if (step.death)
      last = policy.on_death(now, step.accelerated);
    else
      policy.on_loaded(now);
  }
  EXPECT_EQ(last, GetParam().last);
}

constexpr Step loaded(int at) { return {false, at}; }
constexpr Step died(int at, bool accelerated = true) { return {true, at, accelerated}; }

INSTANTIATE_TEST_SUITE_P(
    Deaths, CrashPolicyTest,
    ::testing::Values(
        // Right at start-up, the first death is answered with a plain reload: one crash says little.
        Case{"FirstDeathAtStartUp", {died(1)}, Recovery::kReload},
        Case{"FirstDeathLater", {loaded(2), died(3600)}, Recovery::kReload},
        Case{"AgainWhileTheReloadLoads",
             {loaded(2), died(10), died(12)},
             Recovery::kReloadWithoutAcceleration},
        Case{"AgainSoonAfterTheReload",
             {died(10), loaded(12), died(20)},
             Recovery::kReloadWithoutAcceleration},
        Case{"AgainLongAfterTheReload", {died(10), loaded(12), died(600)}, Recovery::kReload},
        // Already without acceleration: reloading again would only loop.
        Case{"AgainWithoutAcceleration",
             {died(10), loaded(12), died(14), loaded(16), died(18, false)},
             Recovery::kGiveUp},
        Case{"LongAfterTheFallback",
             {died(10), loaded(12), died(14), loaded(16), died(900, false)},
             Recovery::kReload}),
    [](const ::testing::TestParamInfo<Case>& info) { return info.param.name; });

}  // namespace
