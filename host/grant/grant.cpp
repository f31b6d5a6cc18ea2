#include "grant/grant.hpp"

#include <curl/curl.h>
#include <glib.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "grant/mailto.hpp"
#include "grant/request_shape.hpp"
#include "gtk/app_scheme.hpp"

namespace snl::grant {
namespace {

constexpr std::array kGrantedOperations = {
    std::string_view("notification.permission_state"),
    std::string_view("notification.request_permission"),
    std::string_view("notification.notify"),
    std::string_view("opener.open_url"),
    std::string_view("http.send"),
    std::string_view("http.head"),
    std::string_view("http.finish"),
    std::string_view("http.cancel"),
    std::string_view("dialog.open"),
    std::string_view("dialog.save"),
    std::string_view("fs.read_file"),
    std::string_view("fs.write_text_file"),
    std::string_view("updater.check"),
    std::string_view("updater.download_and_install"),
    std::string_view("process.restart"),
};

constexpr std::array kOpenableSchemes = {std::string_view("mailto:"), std::string_view("tel:"),
                                         std::string_view("http://"), std::string_view("https://")};

struct CurlUrlFree {
  void operator()(CURLU* url) const noexcept { curl_url_cleanup(url); }
};
struct CurlFree {
  void operator()(char* text) const noexcept { curl_free(text); }
};

bool has_control_or_space(std::string_view text) {
  return std::any_of(text.begin(), text.end(),
                     [](char c) { return static_cast<unsigned char>(c) <= 0x20 || c == 0x7f; });
}

bool is_own_content(std::string_view uri) {
  const std::string origin(gtk::kAppOrigin);
  return uri.size() > origin.size() && uri.starts_with(origin) && uri[origin.size()] == '/';
}

std::string text_arg(const nlohmann::json& args, const char* name, std::string fallback = {}) {
  const auto found = args.find(name);
  return found != args.end() && found->is_string() ? found->get<std::string>() : fallback;
}

std::vector<std::pair<std::string, std::string>> text_map_arg(const nlohmann::json& args, const char* name) {
  std::vector<std::pair<std::string, std::string>> entries;
  const auto found = args.find(name);
  if (found == args.end() || !found->is_object()) return entries;
  for (const auto& [key, value] : found->items())
    if (value.is_string()) entries.emplace_back(key, value.get<std::string>());
  return entries;
}

}  // namespace

bool is_https_address(std::string_view address) {
  // The scheme must be written out: curl would otherwise guess one for "example.com".
  // curl would also take "https:///host" for a host; a browser's reading differs, so refuse it.
  if (!address.starts_with("https://") || address.size() <= 8 || address[8] == '/' || address[8] == '\\' ||
      has_control_or_space(address))
    return false;
  std::unique_ptr<CURLU, CurlUrlFree> url(curl_url());
  if (!url || curl_url_set(url.get(), CURLUPART_URL, std::string(address).c_str(), 0) != CURLUE_OK)
    return false;
  char* raw_host = nullptr;
  if (curl_url_get(url.get(), CURLUPART_HOST, &raw_host, 0) != CURLUE_OK) return false;
  const std::unique_ptr<char, CurlFree> host(raw_host);
  return *host != '\0';
}

bool is_openable_url(std::string_view address) {
  if (has_control_or_space(address)) return false;
  const bool allowed_scheme =
      std::any_of(kOpenableSchemes.begin(), kOpenableSchemes.end(),
                  [&](std::string_view scheme) { return address.starts_with(scheme); });
  if (!allowed_scheme || (address.starts_with("mailto:") && !is_plain_mailto(address))) return false;
  return g_uri_is_valid(std::string(address).c_str(), G_URI_FLAGS_NONE, nullptr);
}

std::optional<std::string> Grant::refuse_caller(const Caller& caller) {
  if (caller.window_label != "main" || !is_own_content(caller.document_uri))
    return "not allowed: the bridge serves only the application's own window";
  return std::nullopt;
}

std::optional<std::string> Grant::refuse_operation(std::string_view operation) {
  if (std::find(kGrantedOperations.begin(), kGrantedOperations.end(), operation) == kGrantedOperations.end())
    return "not allowed: " + std::string(operation) + " is not in the permission grant";
  return std::nullopt;
}

std::optional<std::string> Grant::refuse_scope(std::string_view operation, const nlohmann::json& args) const {
  if (operation == "http.send") {
    const auto url = text_arg(args, "url");
    if (!is_https_address(url)) return "not allowed: only https addresses may be fetched, not " + url;
    return refuse_request_shape(text_arg(args, "method", "GET"), text_map_arg(args, "headers"));
  } else if (operation == "opener.open_url") {
    const auto url = text_arg(args, "url");
    if (!is_openable_url(url)) return "not allowed: cannot open " + url;
  } else if (operation == "fs.read_file" || operation == "fs.write_text_file") {
    const auto path = text_arg(args, "path");
    if (!picked_.resolve(path)) return "not allowed: " + path + " was not picked in a file dialog";
  }
  return std::nullopt;
}

}  // namespace snl::grant
