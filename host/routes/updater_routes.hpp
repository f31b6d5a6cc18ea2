#pragma once

#include <memory>

#include "bridge/route.hpp"
#include "update/updater.hpp"

namespace snl::routes {

// `updater.check` and `updater.download_and_install`; installing takes only what the last
// successful check offered.
bridge::Routes updater_routes(std::shared_ptr<const update::Updater> updater);

}  // namespace snl::routes
