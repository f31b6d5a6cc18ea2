#include "routes/http_routes.hpp"

#include <glib.h>
#include <gtest/gtest.h>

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
    // 16 bytes a round of /text and 13 over: pieces end inside its two- and four-byte letters.
    settings.piece_bytes = 100'013;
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

  // The pieces sent ahead, in order, each checked to be whole UTF-8 and of exchange `id`.
  std::string pieces_of(std::uint64_t id) {
    std::string joined;
    for (std::size_t seq = 0; seq < sent_.size(); ++seq) {
      EXPECT_EQ(sent_[seq].id, id);
      EXPECT_EQ(sent_[seq].seq, seq);
      EXPECT_TRUE(g_utf8_validate_len(sent_[seq].text.data(), sent_[seq].text.size(), nullptr)) << seq;
      joined += sent_[seq].text;
    }
    return joined;
  }

  struct SentPiece {
    std::uint64_t id;
    std::size_t seq;
    std::string text;
  };
  static snl::testing::HttpsStandIn* server_;
  std::vector<SentPiece> sent_;
  snl::services::HttpClient http_{trusting()};
  snl::routes::HttpRoutes http_routes_{http_, [this](std::uint64_t id, std::size_t seq, std::string text) {
                                         sent_.push_back({id, seq, std::move(text)});
                                       }};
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
  const auto small = routes_.call("http.body", {{"id", id}});
  EXPECT_EQ(small.text, "hello");
  EXPECT_EQ(small.pieces, 0u);
  EXPECT_TRUE(sent_.empty());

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

TEST_F(HttpRoutesTest, SendsALargeTextBodyAheadInPiecesOfWholeLettersAndAnswersWithTheLast) {
  constexpr std::size_t size = 3u << 20;
  const auto id = started("/text?bytes=" + std::to_string(size));
  const auto body = routes_.call("http.body", {{"id", id}});
  ASSERT_TRUE(body.ok) << body.error;
  ASSERT_TRUE(body.text);
  EXPECT_GE(sent_.size(), 1u);
  EXPECT_EQ(body.pieces, sent_.size());
  EXPECT_TRUE(pieces_of(id) + *body.text == text_body(size));
}

TEST_F(HttpRoutesTest, ABodyThatStopsBeingTextAfterAPieceWentAheadAnswersItsRestAsBinary) {
  constexpr std::size_t size = 3u << 20;
  const auto id = started("/text?bytes=" + std::to_string(size) + "&bad_at=" + std::to_string(2u << 20));
  const auto body = routes_.call("http.body", {{"id", id}});
  ASSERT_TRUE(body.ok) << body.error;
  EXPECT_FALSE(body.text);
  EXPECT_GE(sent_.size(), 1u);
  EXPECT_EQ(body.value.at("pieces"), sent_.size());
  EXPECT_TRUE(body.value.at("address").get<std::string>().starts_with("app://localhost/__snl/http/"));
  const auto text = pieces_of(id);
  EXPECT_LT(text.size(), std::size_t{2} << 20);
  EXPECT_TRUE(text == text_body(size).substr(0, text.size()));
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
