// Linked against the variant the shipped program uses: the test hooks must not reach it.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/test_overrides.hpp"

TEST(ShippedOverrides, IgnoreEveryTestVariable) {
  for (const char* name : {"SNL_TEST_CA_FILE", "SNL_TEST_UPDATE_ENDPOINT", "SNL_TEST_UPDATE_PUBLIC_KEY",
                           "SNL_TEST_DIALOG_ANSWER"})
    ::setenv(name, "/tmp/planted", 1);
  EXPECT_EQ(snl::platform::extra_ca_file(), std::nullopt);
  EXPECT_TRUE(snl::platform::web_view_certificates().empty());
  EXPECT_EQ(snl::platform::update_endpoint("https://built.in/latest.json"), "https://built.in/latest.json");
  EXPECT_EQ(snl::platform::update_public_key("built-in key"), "built-in key");
  EXPECT_EQ(snl::platform::dialog_answer(), std::nullopt);
}

TEST(ShippedOverrides, RemoveTheRemoteInspectorVariables) {
  ::setenv("WEBKIT_INSPECTOR_SERVER", "127.0.0.1:9222", 1);
  ::setenv("WEBKIT_INSPECTOR_HTTP_SERVER", "127.0.0.1:9223", 1);
  snl::platform::settle_inspector_environment();
  EXPECT_EQ(std::getenv("WEBKIT_INSPECTOR_SERVER"), nullptr);
  EXPECT_EQ(std::getenv("WEBKIT_INSPECTOR_HTTP_SERVER"), nullptr);
}
