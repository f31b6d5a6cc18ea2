#include "platform/launch_key.hpp"

#include <gtest/gtest.h>

#include <set>

TEST(LaunchKey, IsThirtyTwoHexDigitsAndFreshEachTime) {
  std::set<std::string> seen;
  for (int i = 0; i < 50; ++i) {
    const auto key = snl::platform::generate_launch_key();
    ASSERT_EQ(key.size(), 32u);
    EXPECT_EQ(key.find_first_not_of("0123456789abcdef"), std::string::npos);
    seen.insert(key);
  }
  EXPECT_EQ(seen.size(), 50u);
}
