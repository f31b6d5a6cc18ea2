#include "services/curl_https.hpp"

namespace snl::services {

void apply_https_rules(CURL* easy, const std::optional<std::string>& extra_ca_file, char* error_text) {
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "https");
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "https");
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 10L);
  curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, 30L);
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, error_text);
  if (extra_ca_file) {
    curl_easy_setopt(easy, CURLOPT_CAINFO, extra_ca_file->c_str());
    curl_easy_setopt(easy, CURLOPT_CAPATH, "/etc/ssl/certs");
  }
}

std::string describe_failure(CURLcode code, const char* error_text) {
  if (code == CURLE_UNSUPPORTED_PROTOCOL)
    return "not allowed: the request was redirected to a non-https address";
  if (error_text != nullptr && error_text[0] != '\0') return error_text;
  return curl_easy_strerror(code);
}

}  // namespace snl::services
