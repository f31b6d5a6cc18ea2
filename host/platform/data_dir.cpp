#include "platform/data_dir.hpp"

#include <glib.h>

#include "ground/build_config.hpp"

namespace snl::platform {

std::filesystem::path app_data_dir() {
  return std::filesystem::path(g_get_user_data_dir()) / config::kIdentifier;
}

std::filesystem::path app_cache_dir() {
  return std::filesystem::path(g_get_user_cache_dir()) / config::kIdentifier;
}

}  // namespace snl::platform
