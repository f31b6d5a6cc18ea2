#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace snl::update {

struct PlatformEntry {
  std::string url;
  std::string signature;  // the text of the bundle's minisign signature file
};

// The release manifest ("latest.json"). It is not signed itself; the bundle's signature is what counts.
struct Manifest {
  std::string version;
  std::optional<std::string> notes;
  std::optional<std::string> pub_date;
  std::map<std::string, PlatformEntry, std::less<>> platforms;
};

std::variant<Manifest, std::string> parse_manifest(std::string_view text);

}  // namespace snl::update
