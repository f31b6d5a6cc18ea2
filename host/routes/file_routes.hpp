#pragma once

#include "bridge/route.hpp"
#include "grant/picked_paths.hpp"

namespace snl::routes {

// Whole-file reading (as base64) and text writing, of paths the user picked in a dialog only.
bridge::Routes file_routes(const grant::PickedPaths& picked);

}  // namespace snl::routes
