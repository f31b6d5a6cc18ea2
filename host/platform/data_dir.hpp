#pragma once

#include <filesystem>

namespace snl::platform {

// Per-user data directory named by the identifier ($XDG_DATA_HOME/<identifier>). Not created here.
std::filesystem::path app_data_dir();

// Per-user cache directory named by the identifier ($XDG_CACHE_HOME/<identifier>).
std::filesystem::path app_cache_dir();

}  // namespace snl::platform
