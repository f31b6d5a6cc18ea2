#include "grant/mailto.hpp"

#include <glib.h>

#include <algorithm>
#include <cctype>
#include <optional>
#include <string>

#include "ground/glib_handles.hpp"

namespace snl::grant {
namespace {

// Field names may be percent-encoded; compare what the mail program will read.
std::optional<std::string> decoded(std::string_view text) {
  glib::GCharPtr plain(g_uri_unescape_segment(text.data(), text.data() + text.size(), nullptr));
  if (!plain) return std::nullopt;
  std::string lower(plain.get());
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  return lower;
}

}  // namespace

bool is_plain_mailto(std::string_view address) {
  constexpr std::string_view kScheme = "mailto:";
  if (!address.starts_with(kScheme)) return false;
  const auto rest = address.substr(kScheme.size());
  const auto question = rest.find('?');
  // An encoded '?' or '&' in the recipient would start fields of its own once decoded.
  const auto recipient = decoded(rest.substr(0, question));
  if (!recipient || recipient->find_first_of("?&") != std::string::npos) return false;
  if (question == std::string_view::npos) return true;
  auto fields = rest.substr(question + 1);
  while (true) {
    const auto amp = fields.find('&');
    const auto field = fields.substr(0, amp);
    const auto name = decoded(field.substr(0, field.find('=')));
    if (!name || (*name != "subject" && *name != "body")) return false;
    if (amp == std::string_view::npos) return true;
    fields = fields.substr(amp + 1);
  }
}

}  // namespace snl::grant
