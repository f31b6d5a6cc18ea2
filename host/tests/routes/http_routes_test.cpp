#include "routes/http_routes.hpp"

#include <gtest/gtest.h>

#include "tests/support/https_standin.hpp"
#include "tests/support/route_caller.hpp"

namespace {

using nlohmann::json;

class HttpRoutesTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { server_ = new snl::testing::HttpsStandIn(); }
  static void TearDownTestSuite() { delete server_; }

  static snl::services::HttpClientSettings trusting() {
    snl::services::HttpClientSettings settings;
    settings.extra_ca_file = server_->ca_file();
    return settings;
  }

  static snl::testing::HttpsStandIn* server_;
  snl::services::HttpClient http_{trusting()};
  snl::routes::HttpRoutes http_routes_{http_};
  snl::testing::RouteCaller routes_{http_routes_.routes()};
};

snl::testing::HttpsStandIn* HttpRoutesTest::server_ = nullptr;

TEST_F(HttpRoutesTest, AnswersATextBodyAsTextAndABinaryOneWithAOneTimeAddressOnOurOwnScheme) {
  const auto sent =
      routes_.call("http.send", {{"url", server_->url("/hello")}, {"headers", {{"Accept", "*/*"}}}});
  ASSERT_TRUE(sent.ok) << sent.error;
  const auto id = sent.value.at("id").get<std::uint64_t>();
  const auto head = routes_.call("http.head", {{"id", id}});
  ASSERT_TRUE(head.ok) << head.error;
  EXPECT_EQ(head.value.at("status"), 200);
  EXPECT_EQ(head.value.at("url"), server_->url("/hello"));
  EXPECT_EQ(routes_.call("http.body", {{"id", id}}).text, "hello");

  // Every byte value, NUL and bytes that are no UTF-8 among them.
  const auto binary = routes_.call("http.send", {{"url", server_->url("/big?bytes=1000")}}).value.at("id");
  ASSERT_TRUE(routes_.call("http.head", {{"id", binary}}).ok);
  const auto body = routes_.call("http.body", {{"id", binary}});
  ASSERT_TRUE(body.ok) << body.error;
  EXPECT_FALSE(body.text);
  const auto address = body.value.at("address").get<std::string>();
  const auto prefix = "app://localhost/__snl/http/" + std::to_string(binary.get<std::uint64_t>()) + "/";
  EXPECT_TRUE(address.starts_with(prefix)) << address;
  EXPECT_EQ(address.size(), prefix.size() + 32);
  // A body is handed over once.
  EXPECT_FALSE(routes_.call("http.body", {{"id", binary}}).ok);
  EXPECT_TRUE(routes_.call("http.cancel", {{"id", binary}}).ok);
}

TEST_F(HttpRoutesTest, RefusesPlainHttpAndMalformedArgumentsBeforeSendingAnything) {
  const auto refused = routes_.call("http.send", {{"url", "http://127.0.0.1:9/"}});
  EXPECT_EQ(refused.error, "not allowed: only https addresses may be fetched, not http://127.0.0.1:9/");
  for (const json& args : {json{{"url", server_->url("/hello")}, {"headers", {{"Accept", 1}}}},
                           json{{"url", server_->url("/hello")}, {"method", false}}, json::object()})
    EXPECT_TRUE(routes_.call("http.send", args).error.starts_with("invalid args for command http.send"))
        << args;
  EXPECT_FALSE(routes_.call("http.head", {{"id", "1"}}).ok);
  // A method or header that would reshape the raw request.
  EXPECT_EQ(routes_.call("http.send", {{"url", server_->url("/hello")}, {"method", "PUT"}}).error,
            "not allowed: method PUT");
  EXPECT_EQ(
      routes_.call("http.send", {{"url", server_->url("/hello")}, {"headers", {{"Host", "evil.example"}}}})
          .error,
      "not allowed: header Host is set by the host");
  // Nothing was started: the first exchange the client ever names is still unknown to it.
  EXPECT_FALSE(routes_.call("http.head", {{"id", 1}}).ok);
}

}  // namespace
