#pragma once

#include <functional>

#include "bridge/route.hpp"

namespace snl::routes {

// `process.restart` (exiting is not offered). `restart` must let the answer reach the page first.
bridge::Routes process_routes(std::function<void()> restart);

}  // namespace snl::routes
