#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace snl::commands {

// The host's own copy of the page's library record, "library.json" in `folder`. Local storage
// reaches the disk later, in WebKit's network process, where a full disk or a killed process tree
// loses a change the page already showed as done; this copy is on the disk when the call answers.

// Replaces the copy in one step (temporary file, flush, rename), private to the user. Answers the
// operating system's error text on failure, with the old copy left as it was.
std::optional<std::string> keep_library_copy(const std::filesystem::path& folder, std::string_view text);

// The copy's text, or nothing when there is none yet. Throws std::runtime_error when it cannot be read.
std::optional<std::string> read_library_copy(const std::filesystem::path& folder);

}  // namespace snl::commands
