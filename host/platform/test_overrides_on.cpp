#include <glib.h>

#include <cstdlib>

#include "ground/glib_handles.hpp"
#include "platform/certificate_bundle.hpp"
#include "platform/data_dir.hpp"
#include "platform/test_overrides.hpp"

namespace snl::platform {
namespace {

std::optional<std::string> from_environment(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr || *value == '\0') return std::nullopt;
  return std::string(value);
}

}  // namespace

std::optional<std::string> extra_ca_file() { return from_environment("SNL_TEST_CA_FILE"); }

std::vector<std::string> web_view_certificates() {
  const auto bundle = extra_ca_file();
  return bundle ? certificates_signed_within(*bundle) : std::vector<std::string>();
}

std::string update_endpoint(const char* built_in) {
  return from_environment("SNL_TEST_UPDATE_ENDPOINT").value_or(built_in);
}

std::string update_public_key(const char* built_in) {
  return from_environment("SNL_TEST_UPDATE_PUBLIC_KEY").value_or(built_in);
}

std::optional<std::string> dialog_answer() { return from_environment("SNL_TEST_DIALOG_ANSWER"); }

std::string application_id(const char* built_in) {
  const auto data = app_data_dir().string();
  const glib::GCharPtr digest(g_compute_checksum_for_string(G_CHECKSUM_SHA256, data.c_str(), -1));
  return std::string(built_in) + ".home" + std::string(digest.get(), 16);
}

bool single_instance() { return from_environment("SNL_TEST_SINGLE_INSTANCE").has_value(); }

void settle_inspector_environment() {}

}  // namespace snl::platform
