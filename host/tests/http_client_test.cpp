#include "services/http_client.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "tests/support/https_standin.hpp"
#include "tests/support/main_loop.hpp"

namespace {

using snl::services::HttpBody;
using snl::services::HttpClient;
using snl::services::HttpClientSettings;
using snl::services::HttpFailure;
using snl::services::HttpHead;
using snl::services::HttpRequest;
using snl::testing::run_until;

class HttpClientTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { server_ = new snl::testing::HttpsStandIn(); }
  static void TearDownTestSuite() { delete server_; }

  static HttpClientSettings trusting(std::size_t max_body = std::size_t{64} << 20) {
    HttpClientSettings settings;
    settings.extra_ca_file = server_->ca_file();
    settings.max_body_bytes = max_body;
    return settings;
  }

  static std::variant<HttpHead, HttpFailure> head_of(HttpClient& client, std::uint64_t id) {
    std::optional<std::variant<HttpHead, HttpFailure>> result;
    client.head(id, [&](auto answer) { result = std::move(answer); });
    EXPECT_TRUE(run_until([&] { return result.has_value(); }));
    return *result;
  }

  struct Body {
    std::string bytes;
    bool text = false;
    std::optional<std::string> failure;
  };
  // Reads the whole body, as the file it was handed over in holds it.
  static Body body_of(HttpClient& client, std::uint64_t id) {
    Body body;
    bool ended = false;
    client.read_body(id, [&](std::variant<HttpBody, HttpFailure> answer) {
      ended = true;
      if (auto* failure = std::get_if<HttpFailure>(&answer)) {
        body.failure = failure->text;
        return;
      }
      auto& handed = std::get<HttpBody>(answer);
      body.text = handed.text;
      body.bytes.resize(handed.size);
      EXPECT_EQ(pread(handed.file.get(), body.bytes.data(), handed.size, 0),
                static_cast<ssize_t>(handed.size));
    });
    EXPECT_TRUE(run_until([&] { return ended; }));
    return body;
  }

  static HttpRequest get(const std::string& path) {
    HttpRequest request;
    request.url = server_->url(path);
    return request;
  }

  static std::string header(const HttpHead& head, const std::string& name) {
    for (const auto& [key, value] : head.headers)
      if (key == name) return value;
    return {};
  }

  static snl::testing::HttpsStandIn* server_;
};

snl::testing::HttpsStandIn* HttpClientTest::server_ = nullptr;

TEST_F(HttpClientTest, AnswersStatusHeadersFinalAddressAndBody) {
  HttpClient client(trusting());
  const auto id = client.send(get("/hello"));
  const auto head = std::get<HttpHead>(head_of(client, id));
  EXPECT_EQ(head.status, 200);
  EXPECT_EQ(header(head, "x-stand-in"), "yes");
  EXPECT_EQ(head.final_url, server_->url("/hello"));
  EXPECT_EQ(body_of(client, id).bytes, "hello");
}

TEST_F(HttpClientTest, FollowsAnHttpsRedirectAndReportsWhereItEnded) {
  HttpClient client(trusting());
  const auto id = client.send(get("/to-hello"));
  const auto head = std::get<HttpHead>(head_of(client, id));
  EXPECT_EQ(head.status, 200);
  EXPECT_EQ(head.final_url, server_->url("/hello"));
}

TEST_F(HttpClientTest, RefusesARedirectToPlainHttp) {
  HttpClient client(trusting());
  const auto head = head_of(client, client.send(get("/to-http")));
  ASSERT_TRUE(std::holds_alternative<HttpFailure>(head));
  EXPECT_NE(std::get<HttpFailure>(head).text.find("non-https"), std::string::npos);
}

TEST_F(HttpClientTest, ANotFoundAnswerIsAnAnswerNotAFailure) {
  HttpClient client(trusting());
  const auto id = client.send(get("/nothing-here"));
  EXPECT_EQ(std::get<HttpHead>(head_of(client, id)).status, 404);
  EXPECT_EQ(body_of(client, id).bytes, "not here");
}

TEST_F(HttpClientTest, HandsOverAWholeBodyIntactInOneFileOnce) {
  HttpClient client(trusting());
  const std::size_t size = std::size_t{6} << 20;
  const auto id = client.send(get("/big?bytes=" + std::to_string(size)));
  ASSERT_EQ(std::get<HttpHead>(head_of(client, id)).status, 200);
  const auto body = body_of(client, id);
  ASSERT_FALSE(body.failure);
  ASSERT_EQ(body.bytes.size(), size);
  for (std::size_t i = 0; i < size; i += 4099)
    ASSERT_EQ(static_cast<unsigned char>(body.bytes[i]), i % 256) << i;
  EXPECT_FALSE(body.text);  // every byte value, NUL among them
  // Handed over once: the exchange is gone.
  EXPECT_TRUE(body_of(client, id).failure);
}

TEST_F(HttpClientTest, WaitsForTheWholeBodyBeforeHandingItOver) {
  HttpClient client(trusting());
  const auto id = client.send(get("/stall-body"));  // 1000 bytes, then nothing for a long time
  ASSERT_EQ(std::get<HttpHead>(head_of(client, id)).status, 200);
  std::optional<std::variant<HttpBody, HttpFailure>> read;
  client.read_body(id, [&](auto answer) { read = std::move(answer); });
  EXPECT_FALSE(run_until([&] { return read.has_value(); }, std::chrono::milliseconds(500)));
  client.cancel(id);
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(std::get<HttpFailure>(*read).text, "request cancelled");
}

TEST_F(HttpClientTest, FailsCleanlyWhenTheBodyExceedsTheCap) {
  // One byte over the cap fails; the cap itself does not.
  for (const auto& [size, fails] :
       {std::pair{(std::size_t{1} << 20) + 1, true}, {std::size_t{1} << 20, false}}) {
    HttpClient client(trusting(std::size_t{1} << 20));
    const auto id = client.send(get("/big?bytes=" + std::to_string(size)));
    ASSERT_EQ(std::get<HttpHead>(head_of(client, id)).status, 200);
    const auto body = body_of(client, id);
    ASSERT_EQ(body.failure.has_value(), fails) << size;
    if (fails)
      EXPECT_NE(body.failure->find("larger than 1 MiB"), std::string::npos);
    else
      EXPECT_EQ(body.bytes.size(), size);
  }
}

TEST_F(HttpClientTest, CancellingWhileTheBodyArrivesFailsThePendingReadAndForgetsTheExchange) {
  HttpClient client(trusting());
  const auto id = client.send(get("/stall-body"));
  ASSERT_EQ(std::get<HttpHead>(head_of(client, id)).status, 200);

  std::optional<std::variant<HttpBody, HttpFailure>> pending;
  client.read_body(id, [&](auto answer) { pending = std::move(answer); });
  client.cancel(id);
  ASSERT_TRUE(run_until([&] { return pending.has_value(); }));
  EXPECT_EQ(std::get<HttpFailure>(*pending).text, "request cancelled");
  EXPECT_TRUE(body_of(client, id).failure);
}

TEST_F(HttpClientTest, CancellingBeforeTheHeadFailsTheWaitingCall) {
  HttpClient client(trusting());
  const auto id = client.send(get("/slow-head?seconds=10"));
  std::optional<std::variant<HttpHead, HttpFailure>> head;
  client.head(id, [&](auto answer) { head = std::move(answer); });
  client.cancel(id);
  ASSERT_TRUE(run_until([&] { return head.has_value(); }, std::chrono::seconds(2)));
  EXPECT_EQ(std::get<HttpFailure>(*head).text, "request cancelled");
}

TEST_F(HttpClientTest, CancellingEverythingEndsEveryExchangeAndItsWaitingCalls) {
  HttpClient client(trusting());
  const auto slow = client.send(get("/slow-head?seconds=10"));
  const auto stalled = client.send(get("/stall-body"));
  ASSERT_EQ(std::get<HttpHead>(head_of(client, stalled)).status, 200);
  std::optional<std::variant<HttpHead, HttpFailure>> head;
  std::optional<std::variant<HttpBody, HttpFailure>> body;
  client.head(slow, [&](auto answer) { head = std::move(answer); });
  client.read_body(stalled, [&](auto answer) { body = std::move(answer); });
  client.cancel_all();
  ASSERT_TRUE(run_until([&] { return head.has_value() && body.has_value(); }, std::chrono::seconds(2)));
  EXPECT_EQ(std::get<HttpFailure>(*head).text, "request cancelled");
  EXPECT_EQ(std::get<HttpFailure>(*body).text, "request cancelled");
  EXPECT_TRUE(body_of(client, stalled).failure);
}

TEST_F(HttpClientTest, ASlowHeadDoesNotHoldUpTheMainLoop) {
  HttpClient client(trusting());
  const auto id = client.send(get("/slow-head?seconds=1.5"));
  int ticks = 0;
  const guint ticker = g_timeout_add(
      50,
      [](gpointer count) -> gboolean {
        ++*static_cast<int*>(count);
        return G_SOURCE_CONTINUE;
      },
      &ticks);
  const auto head = head_of(client, id);
  g_source_remove(ticker);
  EXPECT_EQ(std::get<HttpHead>(head).status, 200);
  EXPECT_GE(ticks, 10);
  EXPECT_EQ(body_of(client, id).bytes, "late");
}

TEST_F(HttpClientTest, SendsMethodBodyAndTheHeadersAPageCannotSet) {
  HttpClient client(trusting());
  HttpRequest request = get("/echo");
  request.method = "POST";
  request.body = "a=1&b=dua";
  request.headers = {{"User-Agent", "Sinelaya Test"},
                     {"Origin", "https://anime.example"},
                     {"Referer", "https://anime.example/episode/1/"},
                     {"Content-Type", "application/x-www-form-urlencoded; charset=UTF-8"}};
  const auto id = client.send(request);
  ASSERT_EQ(std::get<HttpHead>(head_of(client, id)).status, 200);
  const auto echoed = nlohmann::json::parse(body_of(client, id).bytes);
  EXPECT_EQ(echoed["body"], "a=1&b=dua");
  EXPECT_EQ(echoed["headers"]["User-Agent"], "Sinelaya Test");
  EXPECT_EQ(echoed["headers"]["Origin"], "https://anime.example");
  EXPECT_EQ(echoed["headers"]["Referer"], "https://anime.example/episode/1/");
}

TEST_F(HttpClientTest, DoesNotTrustAServerOutsideTheTrustedStore) {
  HttpClient client(HttpClientSettings{});
  const auto head = head_of(client, client.send(get("/hello")));
  ASSERT_TRUE(std::holds_alternative<HttpFailure>(head));
  EXPECT_EQ(std::get<HttpFailure>(head).text.rfind("certificate refused: ", 0), 0U)
      << std::get<HttpFailure>(head).text;
}

TEST_F(HttpClientTest, AFailedConnectionIsNotACertificateRefusal) {
  HttpClient client(trusting());
  auto request = get("/hello");
  const auto port = request.url.rfind(':');
  request.url = request.url.substr(0, port) + ":1/hello";
  const auto head = head_of(client, client.send(request));
  ASSERT_TRUE(std::holds_alternative<HttpFailure>(head));
  EXPECT_EQ(std::get<HttpFailure>(head).text.find("certificate"), std::string::npos)
      << std::get<HttpFailure>(head).text;
}

}  // namespace

namespace {

TEST_F(HttpClientTest, ATestRunReachesNoRealSiteOnlyTheLoopbackStandIn) {
  HttpClient client(trusting());
  auto request = get("/hello");
  const auto host = request.url.find("127.0.0.1");
  ASSERT_NE(host, std::string::npos);
  request.url.replace(host, std::string("127.0.0.1").size(), "www.example.com");
  const auto head = head_of(client, client.send(request));
  // The connection went to the stand-in (no name lookup), whose certificate is not for that name.
  ASSERT_TRUE(std::holds_alternative<HttpFailure>(head));
  const auto& text = std::get<HttpFailure>(head).text;
  EXPECT_EQ(text.find("resolve"), std::string::npos) << text;
  EXPECT_NE(text.find("www.example.com"), std::string::npos) << text;
}

}  // namespace
