#pragma once

#include <filesystem>
#include <functional>

#include "bridge/route.hpp"

namespace snl::routes {

// `save_watchlist`: stores the page's watch-list text in the folder `data_dir` names at call time.
bridge::Routes watchlist_routes(std::function<std::filesystem::path()> data_dir);

}  // namespace snl::routes
