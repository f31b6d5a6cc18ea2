#include "grant/grant.hpp"

#include <gtest/gtest.h>

#include <fstream>

#include "grant/request_shape.hpp"
#include "tests/support/temp_dir.hpp"

namespace {

using snl::grant::Caller;
using snl::grant::Grant;
using snl::grant::PickedPaths;

const Caller kOwnWindow{"main", "app://localhost/index.html"};

TEST(Grant, AllowsEveryGrantedOperationToOurOwnWindow) {
  for (const char* operation :
       {"notification.permission_state", "notification.request_permission", "notification.notify",
        "opener.open_url", "http.send", "http.head", "http.finish", "http.cancel", "dialog.open",
        "dialog.save", "fs.read_file", "fs.write_text_file", "updater.check", "updater.download_and_install",
        "process.restart"}) {
    EXPECT_FALSE(Grant::refuse_operation(operation)) << operation;
  }
  for (const char* uri :
       {"app://localhost/index.html", "app://localhost/anime/one-piece", "app://localhost/"})
    EXPECT_FALSE(Grant::refuse_caller({"main", uri})) << uri;
}

TEST(Grant, RefusesEveryOperationOutsideTheGrant) {
  for (const char* operation :
       {"process.exit", "window.create", "window.set_size", "window.close", "webview.create", "fs.remove",
        "fs.read_dir", "fs.mkdir", "shell.execute", "dialog.message", "opener.open_path", "HTTP.SEND",
        "http.send ", "", "save_watchlist"}) {
    EXPECT_TRUE(Grant::refuse_operation(operation)) << operation;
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
    EXPECT_TRUE(Grant::refuse_caller(caller)) << caller.window_label << " " << caller.document_uri;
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

TEST(Grant, ScopesEachOperationsArguments) {
  snl::testing::TempDir folder;
  const auto picked = folder.path() / "cadangan.json";
  std::ofstream(picked) << "{}";
  PickedPaths paths;
  const Grant grant(paths);
  const auto path_args = [](const std::string& path) { return nlohmann::json{{"path", path}}; };

  EXPECT_TRUE(grant.refuse_scope("fs.read_file", path_args(picked.string())));
  paths.remember(picked);
  EXPECT_FALSE(grant.refuse_scope("fs.read_file", path_args(picked.string())));
  EXPECT_FALSE(grant.refuse_scope("fs.write_text_file", path_args(picked.string())));
  EXPECT_TRUE(grant.refuse_scope("fs.read_file", path_args("/etc/passwd")));
  EXPECT_TRUE(grant.refuse_scope("http.send", {{"url", "http://example.com/"}}));
  EXPECT_FALSE(grant.refuse_scope("http.send", {{"url", "https://example.com/"}}));
  EXPECT_TRUE(grant.refuse_scope("http.send", {{"url", "https://example.com/"}, {"method", "PUT"}}));
  EXPECT_TRUE(
      grant.refuse_scope("http.send", {{"url", "https://example.com/"}, {"headers", {{"Host", "x"}}}}));
  EXPECT_TRUE(grant.refuse_scope("opener.open_url", {{"url", picked.string()}}));
  EXPECT_FALSE(grant.refuse_scope("opener.open_url", {{"url", "mailto:halo@example.com"}}));
}

TEST(Grant, SendsOnlyRequestsWhoseMethodAndHeadersCannotReshapeThem) {
  using Headers = std::vector<std::pair<std::string, std::string>>;
  const Headers form = {{"Content-Type", "application/x-www-form-urlencoded"},
                        {"User-Agent", "Sinelaya"},
                        {"X-Requested-With", "XMLHttpRequest"},
                        {"Accept", "*/*"}};
  EXPECT_FALSE(snl::grant::refuse_request_shape("GET", {}));
  EXPECT_FALSE(snl::grant::refuse_request_shape("POST", form));
  EXPECT_FALSE(snl::grant::refuse_request_shape("GET", {{"Referer", "https://a.example/x?y=1;z"}}));

  const struct {
    const char* method;
    Headers headers;
  } refused[] = {
      {"DELETE", {}},
      {"get", {}},
      {"GET / HTTP/1.1\r\nHost: x\r\n\r\nGET", {}},
      {"GET\r\nX-Evil: 1", {}},
      {"", {}},
      {"GET", {{"Host", "evil.example"}}},
      {"GET", {{"hOsT", "evil.example"}}},
      {"POST", {{"Content-Length", "0"}}},
      {"POST", {{"Transfer-Encoding", "chunked"}}},
      {"GET", {{"Connection", "close"}}},
      {"GET", {{"Accept", "a\r\nHost: evil.example"}}},
      {"GET", {{"Accept", "a\nX: y"}}},
      {"GET", {{"Accept", std::string("a\0b", 3)}}},
      {"GET", {{"Bad Name", "x"}}},
      {"GET", {{"Bad:Name", "x"}}},
      {"GET", {{"X\r\nHost", "x"}}},
      {"GET", {{"", "x"}}},
      {"GET", {{"NaÃ¯ve", "x"}}},
  };
  for (const auto& [method, headers] : refused)
    EXPECT_TRUE(snl::grant::refuse_request_shape(method, headers))
        << method << " " << (headers.empty() ? "" : headers[0].first + ": " + headers[0].second);
}

}  // namespace
