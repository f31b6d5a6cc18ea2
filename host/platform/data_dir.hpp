#pragma once

#include <filesystem>

namespace snl::platform {

// Per-user data directory named by the identifier ($XDG_DATA_HOME/<identifier>). Not created here.
std::filesystem::path app_data_dir();

// Per-user cache directory named by the identifier ($XDG_CACHE_HOME/<identifier>).
std::filesystem::path app_cache_dir();

// Per-user runtime directory named by the identifier ($XDG_RUNTIME_DIR/<identifier>, the cache
// directory where there is none).
std::filesystem::path app_runtime_dir();

}  // namespace snl::platform
