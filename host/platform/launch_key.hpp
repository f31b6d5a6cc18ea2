#pragma once

#include <string>

namespace snl::platform {

// 16 bytes from the kernel's entropy source as 32 hex digits. Throws std::runtime_error when the
// entropy source fails: there is no safe fallback for a key that guards the bridge.
std::string generate_launch_key();

}  // namespace snl::platform
