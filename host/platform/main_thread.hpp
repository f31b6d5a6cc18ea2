#pragma once

#include <functional>

namespace snl::platform {

// Queues a task for the main loop's thread; it always runs on a later turn, never inside the caller.
void run_on_main(std::function<void()> task);

}  // namespace snl::platform
