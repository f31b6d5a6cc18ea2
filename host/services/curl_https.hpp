#pragma once

#include <curl/curl.h>

#include <optional>
#include <string>

namespace snl::services {

// The transfer rules every request of ours follows: https only, on every redirect hop too, with the
// system's trust store (plus the test build's extra CA file, which also keeps every connection on
// loopback), and no signals from curl.
void apply_https_rules(CURL* easy, const std::optional<std::string>& extra_ca_file, char* error_text);

// The failure's text for a finished transfer; a refused server certificate starts with
// "certificate refused: ".
std::string describe_failure(CURLcode code, const char* error_text);

}  // namespace snl::services
