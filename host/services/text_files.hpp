#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace snl::services {

// Whole-file reading and writing of a path the user picked (already resolved to a symlink-free
// location). Any symbolic link met on the way, even one swapped in after the pick, fails the call.
// Only regular files are read or written, and a read stops at `max_bytes`. Writing replaces the file
// in one step, so an interrupted export never leaves half a backup. Throws std::runtime_error with
// the operating system's text or the reason.
inline constexpr std::size_t kPickedFileLimit = std::size_t{4} << 20;  // backups are far smaller
std::string read_whole_file(const std::filesystem::path& location, std::size_t max_bytes = kPickedFileLimit);
void write_whole_text_file(const std::filesystem::path& location, std::string_view text);

}  // namespace snl::services
