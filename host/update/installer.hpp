#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace snl::update {

// The bundle is our executable compressed with gzip. Answers the executable's bytes; throws
// std::runtime_error when the bundle is not one.
std::string unpack_bundle(std::string_view bundle);

// Puts `program` in place of the executable at `target` in one step: written beside it, flushed to
// disk and renamed over it, so a crash leaves the old program or the new one, never a mix. Throws
// std::runtime_error, with nothing changed, when the folder is not writable (a copy installed by the
// system's package manager) or any step fails.
// Whether this user may put a new program in place of `target` (its folder takes new files).
bool can_replace_executable(const std::filesystem::path& target);

void replace_executable(const std::filesystem::path& target, std::string_view program);

}  // namespace snl::update
