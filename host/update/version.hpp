#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace snl::update {

// major.minor.patch with an optional pre-release tag; one leading "v" is allowed.
struct Version {
  unsigned long major = 0, minor = 0, patch = 0;
  std::string pre_release;  // empty for a release
};

std::optional<Version> parse_version(std::string_view text);

// True only when `candidate` is strictly higher than `current`. A pre-release is below its release;
// two pre-release tags of one version are compared as text.
bool is_newer(const Version& candidate, const Version& current);

}  // namespace snl::update
