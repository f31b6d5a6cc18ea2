#include <cstdlib>

#include "platform/test_overrides.hpp"

namespace snl::platform {

std::optional<std::string> extra_ca_file() { return std::nullopt; }

std::vector<std::string> web_view_certificates() { return {}; }

std::string update_endpoint(const char* built_in) { return built_in; }

std::string update_public_key(const char* built_in) { return built_in; }

std::optional<std::string> dialog_answer() { return std::nullopt; }

std::string application_id(const char* built_in) { return built_in; }

bool single_instance() { return true; }

void settle_inspector_environment() {
  for (const char* name : kInspectorVariables) ::unsetenv(name);
}

}  // namespace snl::platform
