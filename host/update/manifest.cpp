#include "update/manifest.hpp"

#include <nlohmann/json.hpp>

#include "update/version.hpp"

namespace snl::update {
namespace {

std::optional<std::string> optional_text(const nlohmann::json& document, const char* name) {
  const auto found = document.find(name);
  if (found == document.end() || !found->is_string()) return std::nullopt;
  return found->get<std::string>();
}

}  // namespace

std::variant<Manifest, std::string> parse_manifest(std::string_view text) {
  const auto document = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (document.is_discarded() || !document.is_object())
    return std::string("release manifest: not a JSON object");
  Manifest manifest;
  const auto version = optional_text(document, "version");
  if (!version || !parse_version(*version)) return std::string("release manifest: no valid version");
  manifest.version = *version;
  manifest.notes = optional_text(document, "notes");
  manifest.pub_date = optional_text(document, "pub_date");
  const auto platforms = document.find("platforms");
  if (platforms == document.end() || !platforms->is_object())
    return std::string("release manifest: no platforms");
  for (const auto& [target, entry] : platforms->items()) {
    if (!entry.is_object()) continue;
    const auto url = optional_text(entry, "url");
    const auto signature = optional_text(entry, "signature");
    if (url && signature) manifest.platforms.emplace(target, PlatformEntry{*url, *signature});
  }
  return manifest;
}

}  // namespace snl::update
