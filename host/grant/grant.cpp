#include "grant/grant.hpp"

#include <glib.h>

#include <algorithm>
#include <array>
#include <memory>

#include "grant/mailto.hpp"
#include "services/curl_handles.hpp"

namespace snl::grant {
namespace {

constexpr std::array kOpenableSchemes = {std::string_view("mailto:"), std::string_view("tel:"),
                                         std::string_view("http://"), std::string_view("https://")};

bool has_control_or_space(std::string_view text) {
  return std::any_of(text.begin(), text.end(),
                     [](char c) { return static_cast<unsigned char>(c) <= 0x20 || c == 0x7f; });
}

}  // namespace

bool is_https_address(std::string_view address) {
  // The scheme must be written out: curl would otherwise guess one for "example.com".
  // curl would also take "https:///host" for a host; a browser's reading differs, so refuse it.
  if (!address.starts_with("https://") || address.size() <= 8 || address[8] == '/' || address[8] == '\\' ||
      has_control_or_space(address))
    return false;
  const services::CurlUrlPtr url(curl_url());
  if (!url || curl_url_set(url.get(), CURLUPART_URL, std::string(address).c_str(), 0) != CURLUE_OK)
    return false;
  char* raw_host = nullptr;
  if (curl_url_get(url.get(), CURLUPART_HOST, &raw_host, 0) != CURLUE_OK) return false;
  const services::CurlTextPtr host(raw_host);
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

std::optional<std::string> https_only(const nlohmann::json& url) {
  const auto& text = url.get_ref<const std::string&>();
  if (!is_https_address(text)) return "not allowed: only https addresses may be fetched, not " + text;
  return std::nullopt;
}

std::optional<std::string> openable_only(const nlohmann::json& url) {
  const auto& text = url.get_ref<const std::string&>();
  if (!is_openable_url(text)) return "not allowed: cannot open " + text;
  return std::nullopt;
}

bridge::Limit picked_only(const PickedPaths& picked) {
  return [&picked](const nlohmann::json& path) -> std::optional<std::string> {
    const auto& text = path.get_ref<const std::string&>();
    if (!picked.resolve(text)) return "not allowed: " + text + " was not picked in a file dialog";
    return std::nullopt;
  };
}

}  // namespace snl::grant
