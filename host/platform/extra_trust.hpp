#pragma once

#include <optional>
#include <string>

namespace snl::platform {

// A CA file the HTTP client trusts besides the system's store. Only the test build reads one (from
// SNL_TEST_CA_FILE, for loopback stand-in servers); the shipped build trusts the system store alone.
std::optional<std::string> extra_ca_file();

}  // namespace snl::platform
