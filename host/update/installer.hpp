#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace snl::update {

// The bundle is our executable compressed with gzip. Answers the executable's bytes; throws
// std::runtime_error when the bundle is not one.
std::string unpack_bundle(std::string_view bundle);

// Whether `program` lies in a system prefix (/usr, /usr/local) or is a file a package installed.
// Asks the package manager: not for the start path.
bool installed_by_the_system(const std::filesystem::path& program);

// Whether this user may put a new program in place of `target`: not one the system installed, and
// its folder takes new files.
bool can_replace_executable(const std::filesystem::path& target);

// Puts `program` in place of the executable at `target` in one step: written beside it, flushed to
// disk and renamed over it, so a crash leaves the old program or the new one, never a mix. Throws
// std::runtime_error, with nothing changed, when the program cannot be replaced (see
// can_replace_executable) or any step fails.
void replace_executable(const std::filesystem::path& target, std::string_view program);

}  // namespace snl::update
