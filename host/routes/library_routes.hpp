#pragma once

#include <filesystem>
#include <functional>

#include "bridge/route.hpp"

namespace snl::routes {

// `library.keep_copy` stores the page's library text as the host's durable copy, on the disk when it
// answers; `library.read_copy` answers {text} with that copy, or null when there is none. Both use the
// folder `data_dir` names at call time and do their disk work off the main thread.
bridge::Routes library_routes(std::function<std::filesystem::path()> data_dir);

}  // namespace snl::routes
