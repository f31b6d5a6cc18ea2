#pragma once

#include "bridge/route.hpp"
#include "grant/picked_paths.hpp"
#include "services/file_dialogs.hpp"

namespace snl::routes {

// `dialog.open` and `dialog.save`; what the user picks becomes readable and writable in `picked`.
bridge::Routes dialog_routes(services::ShowFileDialog show, grant::PickedPaths& picked);

}  // namespace snl::routes
