#include "update/version.hpp"

#include <charconv>
#include <tuple>

namespace snl::update {
namespace {

// Reads one decimal number without sign or leading zeros (as semantic versions require).
std::optional<unsigned long> number(std::string_view& text) {
  unsigned long value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  const auto length = static_cast<std::size_t>(end - text.data());
  if (error != std::errc() || length == 0 || (length > 1 && text[0] == '0')) return std::nullopt;
  text.remove_prefix(length);
  return value;
}

bool take(std::string_view& text, char expected) {
  if (text.empty() || text[0] != expected) return false;
  text.remove_prefix(1);
  return true;
}

}  // namespace

std::optional<Version> parse_version(std::string_view text) {
  if (text.starts_with('v')) text.remove_prefix(1);
  Version version;
  const auto major = number(text);
  if (!major || !take(text, '.')) return std::nullopt;
  const auto minor = number(text);
  if (!minor || !take(text, '.')) return std::nullopt;
  const auto patch = number(text);
  if (!patch) return std::nullopt;
  version.major = *major;
  version.minor = *minor;
  version.patch = *patch;
  if (take(text, '-')) {
    const auto build = text.find('+');
    version.pre_release = std::string(text.substr(0, build));
    if (version.pre_release.empty()) return std::nullopt;
    text = build == std::string_view::npos ? std::string_view() : text.substr(build);
  }
  if (!text.empty() && !text.starts_with('+')) return std::nullopt;
  return version;
}

bool is_newer(const Version& candidate, const Version& current) {
  const auto core = [](const Version& v) { return std::tie(v.major, v.minor, v.patch); };
  if (core(candidate) != core(current)) return core(candidate) > core(current);
  if (candidate.pre_release.empty() || current.pre_release.empty())
    return candidate.pre_release.empty() && !current.pre_release.empty();
  return candidate.pre_release > current.pre_release;
}

}  // namespace snl::update
