#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace snl::commands {

// Stores `text` as "watchlist.json" in `folder`, creating the folder, through a temporary file that
// is renamed over the old one, so a reader sees the old or the new text, never a part. Answers the
// operating system's error text on failure.
std::optional<std::string> save_watchlist(const std::filesystem::path& folder, std::string_view text);

}  // namespace snl::commands
