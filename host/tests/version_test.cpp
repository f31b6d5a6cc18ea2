#include "update/version.hpp"

#include <gtest/gtest.h>

namespace {

using snl::update::is_newer;
using snl::update::parse_version;

TEST(Version, OnlyAStrictlyHigherVersionIsNewer) {
  struct Case {
    const char* candidate;
    bool newer;
  };
  const Case cases[] = {
      {"0.4.1", true},   {"v0.4.1", true},         {"0.5.0", true},      {"1.0.0", true},
      {"0.10.0", true},  {"1.0.0-beta", true},     {"0.4.1-rc.1", true}, {"0.4.0", false},
      {"v0.4.0", false}, {"0.4.0-beta", false},    {"0.3.9", false},     {"0.3.10", false},
      {"0.0.1", false},  {"0.4.0+build.7", false},
  };
  const auto running = *parse_version("0.4.0");
  for (const auto& entry : cases) {
    const auto candidate = parse_version(entry.candidate);
    ASSERT_TRUE(candidate) << entry.candidate;
    EXPECT_EQ(is_newer(*candidate, running), entry.newer) << entry.candidate;
  }
}

TEST(Version, ARunningPreReleaseIsBelowItsRelease) {
  EXPECT_TRUE(is_newer(*parse_version("0.4.0"), *parse_version("0.4.0-beta")));
  EXPECT_FALSE(is_newer(*parse_version("0.4.0-alpha"), *parse_version("0.4.0-beta")));
}

TEST(Version, RefusesWhatIsNotAVersion) {
  for (const char* text : {"", "0.4", "0.4.0.1", "V0.4.1", "vv0.4.1", "0.4.x", "-1.0.0", "01.0.0", "0.4.0-",
                           " 0.4.1", "0.4.1 ", "99999999999999999999999.0.0", "0..1"}) {
    EXPECT_FALSE(parse_version(text)) << text;
  }
}

}  // namespace
