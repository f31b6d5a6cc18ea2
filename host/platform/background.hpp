#pragma once

#include <functional>

#include "bridge/outcome.hpp"

namespace snl::platform {

// Runs blocking work (disk, network) on GLib's worker pool and hands its outcome to `respond` on
// the main thread. A throw from the work becomes a failure with its text.
void run_in_background(std::function<bridge::Outcome()> work, bridge::Responder respond);

}  // namespace snl::platform
