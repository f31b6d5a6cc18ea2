#pragma once

#include <string>
#include <vector>

namespace snl::platform {

// The certificates (PEM) in a PEM bundle that another certificate of the same bundle signed; an
// unreadable bundle has none.
std::vector<std::string> certificates_signed_within(const std::string& bundle_file);

}  // namespace snl::platform
