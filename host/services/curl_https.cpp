#include "services/curl_https.hpp"

#include "services/curl_handles.hpp"

namespace snl::services {
namespace {

// Every host and port connects to 127.0.0.1 on the same port; TLS still checks the original name.
curl_slist* loopback_for_every_host() {
  static const CurlSlistPtr list(curl_slist_append(nullptr, "::127.0.0.1:"));
  return list.get();
}

}  // namespace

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
    // Only a test run has a test CA, and its outside world is the loopback stand-ins: a request
    // for a real site must fail here instead of leaving the machine.
    curl_easy_setopt(easy, CURLOPT_CONNECT_TO, loopback_for_every_host());
  }
}

std::string describe_failure(CURLcode code, const char* error_text) {
  if (code == CURLE_UNSUPPORTED_PROTOCOL)
    return "not allowed: the request was redirected to a non-https address";
  const std::string detail =
      error_text != nullptr && error_text[0] != '\0' ? error_text : curl_easy_strerror(code);
  // The page tells the site's fault (a certificate we refused) from the user's connection by this prefix.
  if (code == CURLE_PEER_FAILED_VERIFICATION) return "certificate refused: " + detail;
  return detail;
}

}  // namespace snl::services
