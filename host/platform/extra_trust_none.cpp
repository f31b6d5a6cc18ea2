#include "platform/extra_trust.hpp"

namespace snl::platform {

std::optional<std::string> extra_ca_file() { return std::nullopt; }

}  // namespace snl::platform
