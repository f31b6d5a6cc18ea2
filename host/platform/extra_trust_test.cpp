#include "platform/extra_trust.hpp"

#include <cstdlib>

namespace snl::platform {

std::optional<std::string> extra_ca_file() {
  const char* file = std::getenv("SNL_TEST_CA_FILE");
  if (file == nullptr || *file == '\0') return std::nullopt;
  return std::string(file);
}

}  // namespace snl::platform
