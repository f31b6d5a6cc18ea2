#include "grant/grant.hpp"

#include <gtest/gtest.h>

#include <fstream>

#include "app/host_services.hpp"
#include "grant/request_shape.hpp"
#include "ground/caller.hpp"
#include "tests/support/temp_dir.hpp"

namespace {

using snl::grant::PickedPaths;
using snl::ground::Caller;
using snl::ground::refuse_caller;

const std::string kKey = "00112233445566778899aabbccddeeff";

const Caller kOwnWindow{"main", "app://localhost/index.html"};

TEST(Grant, AnswersTheTopDocumentOfOurOwnWindowOnAnyPath) {
  for (const char* uri :
       {"app://localhost/index.html", "app://localhost/anime/one-piece", "app://localhost/"})
    EXPECT_FALSE(refuse_caller({"main", uri})) << uri;
}

TEST(Grant, NothingBeyondTheDeclaredRoutesIsReachable) {
  snl::app::HostServices services(kKey, {}, {}, {});
  for (const char* operation :
       {"process.exit", "window.create", "window.set_size", "window.close", "webview.create", "fs.remove",
        "fs.read_dir", "fs.mkdir", "shell.execute", "dialog.message", "opener.open_path",
        "notification.notify", "HTTP.SEND", "http.send ", "updater.install"}) {
    std::optional<snl::bridge::Outcome> answer;
    const auto request =
        nlohmann::json{{"key", kKey}, {"command", operation}, {"args", nlohmann::json::object()}};
    services.dispatcher().dispatch(request.dump(), kOwnWindow,
                                   [&](snl::bridge::Outcome outcome) { answer = outcome; });
    ASSERT_TRUE(answer) << operation;
    EXPECT_EQ(answer->error, std::string("unknown command ") + operation);
  }
}

TEST(Grant, RefusesEveryCallerButTheTopDocumentOfOurOwnWindow) {
  const Caller refused[] = {
      {"other", "app://localhost/index.html"},
      {"", "app://localhost/index.html"},
      {"main", "https://evil.example/"},
      {"main", "app://localhost.evil.example/"},
      {"main", "app://localhostx/"},
      {"main", "app://localhost"},
      {"main", "about:blank"},
      {"main", ""},
      {"main", "app://evil/index.html"},
      {"main", "http://localhost/"},
  };
  for (const auto& caller : refused)
    EXPECT_TRUE(refuse_caller(caller)) << caller.window_label << " " << caller.document_uri;
}

TEST(Grant, FetchesOnlyHttpsAddresses) {
  for (const char* allowed :
       {"https://example.com", "https://127.0.0.1:8443/a/b?c=d#e", "https://otakudesu.cloud/"})
    EXPECT_TRUE(snl::grant::is_https_address(allowed)) << allowed;
  for (const char* refused :
       {"http://example.com/", "", "https://", "https:///path", "file:///etc/passwd", "ftp://example.com/",
        " https://example.com", "https://example.com/\n", "https://exa mple.com/", "javascript:alert(1)",
        "example.com", "//example.com", "data:text/html,hi", "https:example.com", "HTTPS://EXAMPLE.COM"}) {
    EXPECT_FALSE(snl::grant::is_https_address(refused)) << "[" << refused << "]";
  }
}

TEST(Grant, OpensOnlyMailTelephoneAndWebAddresses) {
  for (const char* allowed :
       {"mailto:halo@example.com", "tel:+6281234", "http://example.com/", "https://example.com/x",
        "mailto:halo@example.com?subject=Halo%20Sinelaya&body=Terima%20kasih", "mailto:?SUBJECT=x",
        "mailto:halo@example.com?body="})
    EXPECT_TRUE(snl::grant::is_openable_url(allowed)) << allowed;
  for (const char* refused :
       {"/etc/passwd", "file:///etc/passwd", "FILE:///etc/passwd", "javascript:alert(1)", "smb://host/share",
        "mailto:a@b.c\nfile:///x", "", "sms:123", "https:x", "~/Documents", "ssh://host",
        "vscode://file/etc/passwd", "mailto:a@b.c?attach=/etc/passwd", "mailto:a@b.c?subject=x&attachment=x",
        "mailto:a@b.c?%61ttach=/etc/passwd", "mailto:a@b.c%3Fattach=/etc/passwd", "mailto:a@b.c?cc=d@e.f",
        "mailto:a@b.c?subject=x&", "mailto:a@b.c?subject%00=x"}) {
    EXPECT_FALSE(snl::grant::is_openable_url(refused)) << refused;
  }
}

TEST(Grant, ScopeRulesNameTheRefusedValue) {
  snl::testing::TempDir folder;
  const auto picked = folder.path() / "cadangan.json";
  std::ofstream(picked) << "{}";
  PickedPaths paths;
  const auto picked_only = snl::grant::picked_only(paths);

  EXPECT_EQ(picked_only(picked.string()),
            "not allowed: " + picked.string() + " was not picked in a file dialog");
  paths.remember(picked);
  EXPECT_FALSE(picked_only(picked.string()));
  EXPECT_TRUE(picked_only("/etc/passwd"));
  EXPECT_EQ(snl::grant::https_only("http://example.com/"),
            "not allowed: only https addresses may be fetched, not http://example.com/");
  EXPECT_FALSE(snl::grant::https_only("https://example.com/"));
  EXPECT_EQ(snl::grant::openable_only(picked.string()), "not allowed: cannot open " + picked.string());
  EXPECT_FALSE(snl::grant::openable_only("mailto:halo@example.com"));
  EXPECT_EQ(snl::grant::sendable_method("PUT"), "not allowed: method PUT");
  EXPECT_FALSE(snl::grant::sendable_method(nullptr));
  EXPECT_EQ(snl::grant::sendable_headers({{"Host", "evil.example"}}),
            "not allowed: header Host is set by the host");
  EXPECT_FALSE(snl::grant::sendable_headers({{"Accept", "*/*"}}));
}

TEST(Grant, SendsOnlyRequestsWhoseMethodAndHeadersCannotReshapeThem) {
  EXPECT_FALSE(snl::grant::refuse_method("GET"));
  EXPECT_FALSE(snl::grant::refuse_method("POST"));
  for (const char* method :
       {"DELETE", "get", "", "CONNECT", "GET / HTTP/1.1\r\nHost: x\r\n\r\nGET", "GET\r\nX: 1"})
    EXPECT_TRUE(snl::grant::refuse_method(method)) << method;

  using Headers = std::vector<std::pair<std::string, std::string>>;
  EXPECT_FALSE(snl::grant::refuse_headers({{"Content-Type", "application/x-www-form-urlencoded"},
                                           {"User-Agent", "Sinelaya"},
                                           {"X-Requested-With", "XMLHttpRequest"},
                                           {"Referer", "https://a.example/x?y=1;z"}}));
  const Headers refused[] = {
      {{"Host", "evil.example"}}, {{"hOsT", "evil.example"}},
      {{"Content-Length", "0"}},  {{"Transfer-Encoding", "chunked"}},
      {{"Connection", "close"}},  {{"Accept", "a\r\nHost: evil.example"}},
      {{"Accept", "a\nX: y"}},    {{"Accept", std::string("a\0b", 3)}},
      {{"Bad Name", "x"}},        {{"Bad:Name", "x"}},
      {{"X\r\nHost", "x"}},       {{"", "x"}},
      {{"Na\xc3\xafve", "x"}},
  };
  for (const auto& headers : refused)
    EXPECT_TRUE(snl::grant::refuse_headers(headers)) << headers[0].first << ": " << headers[0].second;
}

}  // namespace
