#include "routes/http_routes.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <functional>
#include <string>
#include <vector>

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

  // What the stand-in's /text serves: one-, two- and four-byte letters, 16 bytes a round.
  static std::string text_body(std::size_t size) {
    std::string text;
    while (text.size() < size) text += "sinelaya \xC5\x9D\xF0\x9F\x98\x80 ";
    text.resize(size);
    return text;
  }

  // Sends a GET and waits for its head; returns the exchange's id.
  std::uint64_t started(const std::string& path) {
    const auto sent = routes_.call("http.send", {{"url", server_->url(path)}});
    EXPECT_TRUE(sent.ok) << sent.error;
    const auto id = sent.value.at("id").get<std::uint64_t>();
    EXPECT_TRUE(routes_.call("http.head", {{"id", id}}).ok);
    return id;
  }

  // A body as the page got it: its exchange, its bytes, and whether it came as text.
  struct SentBody {
    std::uint64_t id;
    std::string bytes;
    bool text;
  };
  static snl::testing::HttpsStandIn* server_;
  std::vector<SentBody> sent_;
  bool reaches_page_ = true;
  snl::services::HttpClient http_{trusting()};
  snl::routes::HttpRoutes http_routes_{
      http_, [this](std::uint64_t id, snl::services::HttpBody body, std::function<void(bool)> done) {
        std::string bytes(body.size, '\0');
        EXPECT_EQ(pread(body.file.get(), bytes.data(), bytes.size(), 0), static_cast<ssize_t>(bytes.size()));
        sent_.push_back({id, std::move(bytes), body.text});
        done(reaches_page_);
      }};
  snl::testing::RouteCaller routes_{http_routes_.routes()};
};

snl::testing::HttpsStandIn* HttpRoutesTest::server_ = nullptr;

TEST_F(HttpRoutesTest, AnswersTheHeadThenHandsTheWholeBodyToThePageAndAnswersOnceItIsThere) {
  const auto sent =
      routes_.call("http.send", {{"url", server_->url("/hello")}, {"headers", {{"Accept", "*/*"}}}});
  ASSERT_TRUE(sent.ok) << sent.error;
  const auto id = sent.value.at("id").get<std::uint64_t>();
  const auto head = routes_.call("http.head", {{"id", id}});
  ASSERT_TRUE(head.ok) << head.error;
  EXPECT_EQ(head.value.at("status"), 200);
  EXPECT_EQ(head.value.at("url"), server_->url("/hello"));
  EXPECT_TRUE(routes_.call("http.body", {{"id", id}}).ok);
  ASSERT_EQ(sent_.size(), 1u);
  EXPECT_EQ(sent_[0].id, id);
  EXPECT_EQ(sent_[0].bytes, "hello");
  // A body is handed over once.
  EXPECT_FALSE(routes_.call("http.body", {{"id", id}}).ok);
  EXPECT_EQ(sent_.size(), 1u);
}

TEST_F(HttpRoutesTest, HandsOverEveryBodyByteForByteAndSaysWhetherItIsText) {
  constexpr std::size_t size = 3u << 20;
  constexpr std::size_t bad_at = 2u << 20;
  std::string turned_binary = text_body(size);
  turned_binary[bad_at] = '\xFF';
  std::string every_byte;
  for (std::size_t i = 0; i < 1000; ++i) every_byte += static_cast<char>(i % 256);
  struct Case {
    std::string path;
    std::string bytes;
    bool text;
  };
  const std::vector<Case> cases = {
      {"/text?bytes=" + std::to_string(size), text_body(size), true},
      {"/text?bytes=" + std::to_string(size) + "&bad_at=" + std::to_string(bad_at), turned_binary, false},
      {"/big?bytes=1000", every_byte, false},  // NUL and bytes that are no UTF-8 among them
  };
  for (const auto& each : cases) {
    sent_.clear();
    const auto id = started(each.path);
    const auto body = routes_.call("http.body", {{"id", id}});
    ASSERT_TRUE(body.ok) << each.path << ": " << body.error;
    ASSERT_EQ(sent_.size(), 1u) << each.path;
    EXPECT_TRUE(sent_[0].bytes == each.bytes) << each.path;
    EXPECT_EQ(sent_[0].text, each.text) << each.path;
  }
}

TEST_F(HttpRoutesTest, ABodyThatDidNotReachThePageFailsItsRead) {
  reaches_page_ = false;
  const auto id = started("/hello");
  EXPECT_EQ(routes_.call("http.body", {{"id", id}}).error, "the body did not reach the page");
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
